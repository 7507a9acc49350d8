#pragma once
// The video-store data holder: films, genres, prices, rentals and the scratch lists.
// Created after the schema check; abrirTodos() opens the small tables and the scratch lists, never
// the catalogue or the rentals (their windows read what they show).
#include <QObject>

class Dataset;
class TformBanco;

class TformBancoExclusivo : public QObject {
    Q_OBJECT
public:
    explicit TformBancoExclusivo(TformBanco* banco, QObject* parent = nullptr);
    ~TformBancoExclusivo() override;
    bool abrirTodos(QString* erro);

    Dataset* qFilmes;
    Dataset* qGeneros;
    Dataset* qPrecos;
    Dataset* qLocacoes;
    Dataset* qTempLocacoes;
    Dataset* qTempDevolucaoLocados;
    Dataset* qTempDevolucaoDevolver;
    Dataset* qTempReceber;
    Dataset* qTempPagar;
    // Clients waiting per film (RES_FILME, ESPERA): the film lists show it as FILME_ESPERA.
    Dataset* qEsperas;

    Dataset* dataset(const QString& nome) const;
};

TformBancoExclusivo* formBancoExclusivo();
