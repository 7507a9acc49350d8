#pragma once
// The other till: its own connection to the same database file, in its own thread. It runs `sql`
// in one transaction, says it is done, and commits only after `esperaMs`, so that the code under
// test meets its locks and uncommitted rows.
#include "db/Conexao.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <thread>

struct OutroCaixa {
    std::atomic<bool> pronto{false};
    std::atomic<bool> ok{false};
    QString erro;
    std::thread t;
    void iniciar(const QStringList& sql, int esperaMs)
    {
        t = std::thread([this, sql, esperaMs] {
            {
                QSqlDatabase db = QSqlDatabase::cloneDatabase(nomeConexaoBanco(), QStringLiteral("outroCaixa"));
                if (db.open() && db.transaction()) {
                    bool tudo = true;
                    for (const QString& s : sql) {
                        QSqlQuery q(db);
                        if (!q.exec(s)) {
                            erro = q.lastError().text();
                            tudo = false;
                            break;
                        }
                        if (q.isSelect())
                            q.next();
                    }
                    pronto = true;
                    std::this_thread::sleep_for(std::chrono::milliseconds(esperaMs));
                    ok = tudo && db.commit();
                } else {
                    erro = db.lastError().text();
                    pronto = true;
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("outroCaixa"));
        });
        while (!pronto)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~OutroCaixa()
    {
        if (t.joinable())
            t.join();
    }
};
