#pragma once
// How one table of the main database is created: its columns, exactly as the DDL writes them,
// and whether it gets the generator, key, trigger and procedure that number its codes.
#include <QString>
#include <QStringList>

struct DefinicaoTabela {
    QString nome;
    QString codigo;       // primary-key column
    bool numerada = true; // generator + trigger + procedure
    QString procedimento; // sp_gen_<table>_id (31 characters at most)
    QStringList colunas;
};

const DefinicaoTabela& zTABELA_CAIXA();
const DefinicaoTabela& zTABELA_CAIXA_CONTROLE();
const DefinicaoTabela& zTABELA_CLIENTES();
const DefinicaoTabela& zTABELA_CLIENTES_GRUPO();
const DefinicaoTabela& zTABELA_CONFIGURACOES();
const DefinicaoTabela& zTABELA_EMPRESA();
const DefinicaoTabela& zTABELA_FORNECEDORES();
const DefinicaoTabela& zTABELA_FUNCIONARIOS();
const DefinicaoTabela& zTABELA_FUNCIONARIOS_PAGAMENTOS();
const DefinicaoTabela& zTABELA_PAGAR();
const DefinicaoTabela& zTABELA_PERMISSOES();
const DefinicaoTabela& zTABELA_RECEBER();

// The video-store tables, numbered the same way where the database fills the code.
const DefinicaoTabela& zTABELA_FILMES();
const DefinicaoTabela& zTABELA_GENEROS();
const DefinicaoTabela& zTABELA_PRECOS();
const DefinicaoTabela& zTABELA_LOCACOES();
const DefinicaoTabela& zTABELA_RESERVAS();

// The audit trail, created by the start-up upgrade on new and existing databases.
const DefinicaoTabela& zTABELA_AUDITORIA();

// Every table of the main database above; nullptr for a name that is not one of them.
const DefinicaoTabela* definicaoTabela(const QString& nome);
