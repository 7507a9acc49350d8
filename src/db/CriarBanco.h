#pragma once
// Creates (when missing) and brings up to date the database named by config-local.ini, with the
// scratch and booklet stores: what the first start and --criar-banco do.
#include <QString>
#include <QStringList>

struct ResultadoCriarBanco {
    bool ok = false;
    bool arquivoCriado = false;
    QStringList criados; // what was created, for the technician's report
    QString erro;
};

ResultadoCriarBanco criarEAtualizarBanco();
