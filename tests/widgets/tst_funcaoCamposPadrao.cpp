// The standard field behaviour on real widgets: colours follow the focus, Enter walks the tab
// order without reaching the dialog's default button, memos never get a line break from Enter.
#include "widgets/funcaoCamposPadrao.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
QColor fundo(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Base); }

// A record dialog in miniature, in tab order.
struct Formulario {
    QDialog dlg;
    QLineEdit* nome = new QLineEdit(&dlg);
    QLineEdit* codigo = new QLineEdit(&dlg);  // read-only
    QPlainTextEdit* obs = new QPlainTextEdit(&dlg);
    QComboBox* uf = new QComboBox(&dlg);
    QComboBox* grupo = new QComboBox(&dlg);  // editable lookup
    QDateEdit* data = new QDateEdit(&dlg);
    QDoubleSpinBox* valor = new QDoubleSpinBox(&dlg);
    QPushButton* salvar = new QPushButton(QStringLiteral("Salvar"), &dlg);

    Formulario()
    {
        auto* l = new QVBoxLayout(&dlg);
        for (QWidget* w : std::initializer_list<QWidget*>{nome, codigo, obs, uf, grupo, data, valor, salvar})
            l->addWidget(w);
        codigo->setReadOnly(true);
        uf->addItems({QStringLiteral("DF"), QStringLiteral("GO")});
        grupo->addItems({QStringLiteral("OURO"), QStringLiteral("PRATA")});
        salvar->setDefault(true);
        QObject::connect(salvar, &QPushButton::clicked, &dlg, &QDialog::accept);
    }
    bool mostrar()
    {
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        return QTest::qWaitForWindowActive(&dlg);
    }
};
} // namespace

class TstFuncaoCamposPadrao : public QObject {
    Q_OBJECT
private slots:
    void enterWalksTheTabOrderAndColoursFollow()
    {
        Formulario f;
        AplicarComboEditavel(f.grupo, false);
        AplicarEventosPadrao(&f.dlg, true);
        AplicarEventosPadrao(&f.dlg, true);  // a second call must not double the behaviour
        const QColor face = fundo(&f.dlg);
        QCOMPARE(fundo(f.nome), corCampoRepouso());
        QCOMPARE(fundo(f.obs), corCampoRepouso());
        QCOMPARE(fundo(f.valor), corCampoRepouso());
        QCOMPARE(fundo(f.codigo), face);  // read-only keeps the window's colour
        QVERIFY(f.mostrar());

        f.nome->setFocus();
        QTRY_COMPARE(fundo(f.nome), corCampoFoco());
        QSignalSpy aceito(&f.dlg, &QDialog::accepted);
        QTest::keyClicks(f.nome, QStringLiteral("JOSE"));
        QTest::keyClick(f.nome, Qt::Key_Return);
        // The read-only field still takes the focus in tab order, but gets no colour or rule of ours.
        QCOMPARE(QApplication::focusWidget(), f.codigo);
        QCOMPARE(fundo(f.nome), corCampoRepouso());
        QCOMPARE(fundo(f.codigo), face);

        f.obs->setFocus();
        QTest::keyClicks(f.obs, QStringLiteral("linha"));
        QTest::keyClick(f.obs, Qt::Key_Return);
        QCOMPARE(f.obs->toPlainText(), QStringLiteral("linha"));
        QCOMPARE(QApplication::focusWidget(), f.uf);
        // Tab in a memo moves on as well, without a tab character.
        f.obs->setFocus();
        QTest::keyClick(f.obs, Qt::Key_Tab);
        QCOMPARE(f.obs->toPlainText(), QStringLiteral("linha"));
        QCOMPARE(QApplication::focusWidget(), f.uf);
        QCOMPARE(fundo(f.uf), corCampoFoco());
        QCOMPARE(f.uf->palette().color(QPalette::Active, QPalette::Button), corCampoFoco());

        // Enter in the open list picks the item and stays on the combo.
        f.uf->showPopup();
        QTRY_VERIFY(f.uf->view()->isVisible());
        QTest::keyClick(f.uf->view(), Qt::Key_Down);
        QTest::keyClick(f.uf->view(), Qt::Key_Return);
        QTRY_VERIFY(!f.uf->view()->isVisible());
        QCOMPARE(f.uf->currentText(), QStringLiteral("GO"));
        QTRY_COMPARE(QApplication::focusWidget(), f.uf);
        QTest::keyClick(f.uf, Qt::Key_Enter);  // keypad Enter too
        QCOMPARE(QApplication::focusWidget(), f.grupo);
        // Typing an unknown text and Enter must not add it to the list.
        QTest::keyClicks(f.grupo, QStringLiteral("XYZ"));
        QTest::keyClick(f.grupo, Qt::Key_Return);
        QCOMPARE(f.grupo->count(), 2);
        QCOMPARE(QApplication::focusWidget(), f.data);
        QTest::keyClick(f.data, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.valor);
        QCOMPARE(fundo(f.data), corCampoRepouso());
        QTest::keyClick(f.valor, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.salvar);
        // No Enter reached the dialog's default button.
        QCOMPARE(aceito.count(), 0);
        QVERIFY(f.dlg.isVisible());
    }

    void readOnlyChangeAndOptOuts()
    {
        Formulario f;
        f.obs->setProperty(kEnterProprio, true);
        auto* busca = new QLineEdit(&f.dlg);  // a search field whose Enter runs the search
        f.dlg.layout()->addWidget(busca);
        int buscas = 0;
        QObject::connect(busca, &QLineEdit::returnPressed, &f.dlg, [&buscas] { ++buscas; });
        AplicarEventosPadrao(&f.dlg, true);
        QVERIFY(f.mostrar());

        // Turning read-only gives the window's colour back; editable again, the colour of its state.
        QTRY_VERIFY(f.nome->hasFocus());
        f.nome->setReadOnly(true);
        QCOMPARE(fundo(f.nome), fundo(&f.dlg));
        f.nome->setReadOnly(false);
        QCOMPARE(fundo(f.nome), corCampoFoco());
        f.codigo->setReadOnly(false);
        QCOMPARE(fundo(f.codigo), corCampoRepouso());
        f.codigo->setFocus();
        QTRY_COMPARE(fundo(f.codigo), corCampoFoco());

        f.obs->setFocus();
        QTest::keyClicks(f.obs, QStringLiteral("a"));
        QTest::keyClick(f.obs, Qt::Key_Return);
        QCOMPARE(f.obs->toPlainText(), QStringLiteral("a\n"));
        QCOMPARE(QApplication::focusWidget(), f.obs);

        busca->setFocus();
        QTest::keyClick(busca, Qt::Key_Return);
        QCOMPARE(buscas, 1);
        QVERIFY(f.dlg.isVisible());  // the key did not go on to the default button
        QCOMPARE(QApplication::focusWidget(), busca);
    }

    void controlAddedLater()
    {
        Formulario f;
        // The date edit's calendar (with its own year spin box) is a popup: not a field of the form.
        f.data->setCalendarPopup(true);
        const QList<QAbstractSpinBox*> doCalendario = f.data->calendarWidget()->findChildren<QAbstractSpinBox*>();
        QVERIFY(!doCalendario.isEmpty());
        AplicarEventosPadrao(&f.dlg, false);
        for (QAbstractSpinBox* s : doCalendario)
            QVERIFY(!s->property("vvCamposPadrao").toBool());
        QCOMPARE(fundo(f.nome), fundo(&f.dlg));  // not painted until it is entered and left
        auto* novo = new QLineEdit(&f.dlg);
        f.dlg.layout()->addWidget(novo);
        AplicarEventosPadraoControle(novo, true);
        QCOMPARE(fundo(novo), corCampoRepouso());
        QVERIFY(f.mostrar());
        f.nome->setFocus();
        QTRY_COMPARE(fundo(f.nome), corCampoFoco());
        f.obs->setFocus();
        QTRY_COMPARE(fundo(f.nome), corCampoRepouso());
    }
};

QTEST_MAIN(TstFuncaoCamposPadrao)
#include "tst_funcaoCamposPadrao.moc"
