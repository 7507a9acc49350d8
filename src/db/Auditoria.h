#pragma once
// The audit trail of what cannot be seen afterwards: deletions and cancellations, register
// openings and closings, manual edits of a period's balance and permission changes. Each record
// is written inside the transaction of the change, so it lands or is undone with it; who (the
// logged employee), when and which till (the computer's name) are filled here.
#include "db/ConsultaSql.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class Transacao;

struct RegistroAuditoria {
    QString operacao; // "EXCLUSÃO", "CANCELAMENTO", "ABERTURA DE CAIXA", ...
    QString tabela;
    QString chave;    // the row's key as text
    QString antes, depois;
};

bool registrarAuditoria(Transacao& t, const RegistroAuditoria& r, QString* erro);

// A row of one of the program's tables as "COLUNA: valor" lines (pictures left out), read inside
// `t`; an empty text when the row does not exist. The table must be one of the program's.
std::optional<QString> linhaParaAuditoria(Transacao& t, const QString& tabela, const QVariant& chave, QString* erro);

// Reads the row, lets `mudar` change or delete it, and records `operacao` with the row as it was
// before and as it is after (empty when deleted), all in `t`.
bool auditarMudanca(Transacao& t, const QString& operacao, const QString& tabela, const QVariant& chave,
    const std::function<bool()>& mudar, QString* erro);

// The list window: records between two dates (both whole days), of one operation or all, whose
// table, key or employee name contains the text; newest first. The texts before and after are
// read per row with lerAuditoria, not with the list.
struct FiltroAuditoria {
    QDate inicio, fim;
    QString operacao; // empty: all
    QString texto;
};
ConsultaSql consultaAuditoria(const FiltroAuditoria& f);
const QStringList& operacoesAuditoria();
struct TextosAuditoria {
    QString antes, depois;
};
std::optional<TextosAuditoria> lerAuditoria(int codigo, QString* erro = nullptr);
