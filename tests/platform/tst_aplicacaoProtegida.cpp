// The last-resort net: an exception escaping a slot, even inside a modal dialog, becomes the
// technical-error message and the program goes on.
#include "platform/gui/AplicacaoProtegida.h"
#include "support/AmbienteTeste.h"
#include "support/PlataformaTeste.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {
const char* const aviso = "Exceção não tratada: a conexão caiu";
// The click that threw never finished, so QTest sees its release go unaccepted.
const char* const releaseRecusado = "Mouse event \"MouseRelease\" not accepted by receiving widget";
QString textoEsperado()
{
    return textoErroTecnico(QStringLiteral("Ocorreu um erro inesperado. A operação foi interrompida."),
        QStringLiteral("a conexão caiu"));
}
} // namespace

class TstAplicacaoProtegida : public QObject {
    Q_OBJECT
private slots:
    void init() { falharEmAvisos(); }

    void excecaoNumBotaoViraMensagem()
    {
        PlataformaTeste p;
        QPushButton b(QStringLiteral("Salvar"));
        int depois = 0;
        connect(&b, &QPushButton::clicked, &b, [] { throw std::runtime_error("a conexão caiu"); });
        connect(&b, &QPushButton::pressed, &b, [&depois] { ++depois; });
        b.show();
        QTest::ignoreMessage(QtWarningMsg, aviso);
        QTest::ignoreMessage(QtWarningMsg, releaseRecusado);
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Erro);
        QCOMPARE(p.mensagens[0].texto, textoEsperado());
        // The program goes on: the next click is handled as usual.
        QTest::ignoreMessage(QtWarningMsg, aviso);
        QTest::ignoreMessage(QtWarningMsg, releaseRecusado);
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(depois, 2);
        QCOMPARE(p.mensagens.size(), 2);
    }

    void excecaoDentroDeUmDialogoModal()
    {
        PlataformaTeste p;
        QDialog d;
        QTimer::singleShot(0, &d, [] { throw std::runtime_error("a conexão caiu"); });
        QTimer::singleShot(50, &d, &QDialog::accept);
        QTest::ignoreMessage(QtWarningMsg, aviso);
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(p.textos(), QStringList{textoEsperado()});
        // Anything thrown, not only standard exceptions.
        QTimer::singleShot(0, &d, [] { throw 42; });
        QTimer::singleShot(50, &d, &QDialog::reject);
        QTest::ignoreMessage(QtWarningMsg, "Exceção não tratada: exceção desconhecida");
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QCOMPARE(p.mensagens.size(), 2);
    }
};

int main(int argc, char** argv)
{
    AplicacaoProtegida app(argc, argv);
    TstAplicacaoProtegida t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_aplicacaoProtegida.moc"
