/*
 * Builds the Abertura callbacks the dispatcher runs. A report callback points the shared datasets
 * at its own SQL, shows the chosen template over the dispatcher's window, and then puts every
 * touched dataset back as it found it. Datasets are looked up first in formBanco and then in
 * formBancoExclusivo. Also shows plain messages and starts the first desktop calculator it finds.
 */
#include "app/gui/AberturasComuns.h"

#include "app/gui/Despachante.h"
#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "documents/gui/TformRelatorios.h"
#include "platform/Plataforma.h"

#include <QStandardPaths>

namespace {
// Prefers formBanco's dataset when one exists there, falls back to the exclusive holder, and
// returns nullptr when neither has the name.
Dataset* datasetCompartilhado(const QString& nome)
{
    if (TformBanco* b = formBanco())
        if (Dataset* d = b->dataset(nome))
            return d;
    if (TformBancoExclusivo* e = formBancoExclusivo())
        return e->dataset(nome);
    return nullptr;
}
} // namespace

Abertura relatorio(Relatorios holder, const QString& modelo, const QList<QPair<QString, QString>>& datasets)
{
    return [holder, modelo, datasets](Despachante& d) {
        // What the report read goes when its preview closes: the shared datasets it did not find
        // open are closed again, the others get back their statement and current rows.
        struct Antes {
            Dataset* ds;
            bool ativo;
            QString sql;
            QVariantList parametros;
        };
        QList<Antes> antes;
        // Closes each saved dataset, gives back its statement and parameters, and reopens it only
        // if it had been open.
        const auto devolver = [&antes] {
            for (const Antes& a : antes) {
                a.ds->fechar();
                a.ds->setSql(a.sql, a.parametros);
                if (a.ativo)
                    a.ds->abrir();
            }
        };
        // A name found in neither holder is skipped without an error.
        for (const auto& [nome, sql] : datasets) {
            Dataset* ds = datasetCompartilhado(nome);
            if (!ds)
                continue;
            // The state is saved before the dataset is closed, so the one that fails to open below
            // is restored as well.
            antes.append({ds, ds->ativo(), ds->sql(), ds->parametros()});
            ds->fechar();
            ds->setSql(sql);
            // On an open failure, every dataset changed so far is put back and no report is shown.
            if (!ds->abrir()) {
                mensagem(Icone::Erro, programa().legendaMensagem(),
                    textoErroTecnico(QStringLiteral("Não foi possível preparar os dados do relatório."), ds->ultimoErro()));
                devolver();
                return;
            }
        }
        // Relatorios::Locadora uses formRelatorios; any other holder uses formModuloRelatorios.
        TformRelatorioBase* r = holder == Relatorios::Locadora ? static_cast<TformRelatorioBase*>(formRelatorios())
                                                               : formModuloRelatorios();
        r->mostrarModelo(modelo, d.janela());
        devolver();
    };
}

Abertura mensagemSimples(const QString& texto)
{
    return [texto](Despachante&) { mensagem(Icone::Nenhum, programa().tituloAplicacao, texto); };
}

void abrirCalculadora()
{
    // Candidates are tried in this order, and the first one found on PATH that also starts
    // detached ends the search.
    for (const char* nome : {"gnome-calculator", "kcalc", "galculator", "xcalc", "qalculate-gtk", "mate-calc"}) {
        const QString caminho = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!caminho.isEmpty() && plataforma().sistema->iniciarDestacado(caminho, {}))
            return;
    }
    mensagem(Icone::Aviso, programa().legendaMensagem(),
        QStringLiteral("Nenhuma calculadora foi encontrada neste computador.\n\n"
                       "Instale uma delas (por exemplo gnome-calculator, kcalc, galculator ou xcalc) e tente novamente."));
}
