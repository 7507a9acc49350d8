#pragma once
// The main data holder: the shared datasets of the framework tables on "Banco".
// Creating it configures the connection from config-local.ini; it does not connect.
#include <QObject>

class Dataset;

class TformBanco : public QObject {
    Q_OBJECT
public:
    explicit TformBanco(QObject* parent = nullptr);
    ~TformBanco() override;

    Dataset* qConfiguracoes;
    Dataset* qClientes;
    Dataset* qClientesGrupo;
    Dataset* qFornecedores;
    Dataset* qFuncionarios;
    Dataset* qCaixa;
    Dataset* qCaixaStatus;
    Dataset* qCaixaControle;
    Dataset* qReceber;
    Dataset* qPagar;
    Dataset* qFuncionariosPagamentos;
    Dataset* qEmpresa;
    Dataset* qPermissoes;
    Dataset* qTempReceber;
    Dataset* qTempPagar;

    Dataset* dataset(const QString& nome) const;
};

// The holder created by the start-up (null before it and in rules tests that do not need it).
TformBanco* formBanco();
