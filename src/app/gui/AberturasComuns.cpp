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
        for (const auto& [nome, sql] : datasets) {
            Dataset* ds = datasetCompartilhado(nome);
            if (!ds)
                continue;
            ds->fechar();
            ds->setSql(sql);
            if (!ds->abrir()) {
                mensagem(Icone::Erro, programa().legendaMensagem(),
                    textoErroTecnico(QStringLiteral("Não foi possível preparar os dados do relatório."), ds->ultimoErro()));
                return;
            }
        }
        TformRelatorioBase* r = holder == Relatorios::Locadora ? static_cast<TformRelatorioBase*>(formRelatorios())
                                                               : formModuloRelatorios();
        r->mostrarModelo(modelo, d.janela());
    };
}

Abertura mensagemSimples(const QString& texto)
{
    return [texto](Despachante&) { mensagem(Icone::Nenhum, programa().tituloAplicacao, texto); };
}

void abrirCalculadora()
{
    for (const char* nome : {"gnome-calculator", "kcalc", "galculator", "xcalc", "qalculate-gtk", "mate-calc"}) {
        const QString caminho = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!caminho.isEmpty() && plataforma().sistema->iniciarDestacado(caminho, {}))
            return;
    }
    mensagem(Icone::Aviso, programa().legendaMensagem(),
        QStringLiteral("Nenhuma calculadora foi encontrada neste computador.\n\n"
                       "Instale uma delas (por exemplo gnome-calculator, kcalc, galculator ou xcalc) e tente novamente."));
}
