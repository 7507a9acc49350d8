#include "platform/gui/PlataformaGui.h"

#include "platform/Plataforma.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
QWidget* janelaAtiva()
{
    QWidget* w = QApplication::activeModalWidget();
    return w ? w : QApplication::activeWindow();
}

class MensagensGui final : public IMensagens {
public:
    void mostrar(Icone icone, const QString& legenda, const QString& texto) override
    {
        QMessageBox box(janelaAtiva());
        box.setWindowTitle(legenda);
        box.setText(texto);
        switch (icone) {
        case Icone::Informacao: box.setIcon(QMessageBox::Information); break;
        case Icone::Aviso: box.setIcon(QMessageBox::Warning); break;
        case Icone::Erro: box.setIcon(QMessageBox::Critical); break;
        case Icone::Pergunta: box.setIcon(QMessageBox::Question); break;
        case Icone::Nenhum: break;
        }
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
    }
    bool perguntar(const QString& legenda, const QString& texto) override
    {
        QMessageBox box(janelaAtiva());
        box.setWindowTitle(legenda);
        box.setText(texto);
        box.setIcon(QMessageBox::Question);
        QPushButton* sim = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
        QPushButton* nao = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
        box.setDefaultButton(sim);
        box.setEscapeButton(nao);
        box.exec();
        return box.clickedButton() == sim;
    }
};

// Filters arrive in the "Descrição|*.ext" form the program uses everywhere.
QString filtroQt(const QString& filtro)
{
    if (!filtro.contains(QLatin1Char('|')))
        return filtro;
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList r;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        r << partes[i].trimmed() + QStringLiteral(" (") + partes[i + 1].trimmed().replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return r.join(QStringLiteral(";;"));
}

class DialogosGui final : public IDialogos {
public:
    QString abrirArquivo(const QString& titulo, const QString& pasta, const QString& filtro) override
    {
        return QFileDialog::getOpenFileName(janelaAtiva(), titulo, pasta, filtroQt(filtro));
    }
    QString salvarArquivo(const QString& titulo, const QString& caminhoInicial, const QString& filtro) override
    {
        return QFileDialog::getSaveFileName(janelaAtiva(), titulo, caminhoInicial, filtroQt(filtro));
    }
    QString escolherPasta(const QString& titulo, const QString& pasta) override
    {
        return QFileDialog::getExistingDirectory(janelaAtiva(), titulo, pasta);
    }
};
} // namespace

void plataformaGuiInstalar()
{
    static MensagensGui m;
    static DialogosGui d;
    plataformaInstalar(Plataforma{&m, &d, nullptr, nullptr});
}
