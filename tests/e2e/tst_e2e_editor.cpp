// The editor end to end: the real windows and serial port against the simulated robot. A manual action
// recorded while the list plays goes in after the playing line and is not played in that pass. (A file
// opened and played as the user does it is the desktop layer's.)
#include "Hex.h"
#include "ProgrammaSulSimulatore.h"
#include "movelists/frmEditor.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmPrincipale.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {
const QByteArray LED = hex("13 25 80"); // "Testa LED Vd on"
const QByteArray Foto = hex("13 03 01");

// The editor shown from the toolbar, as the user opens it.
frmEditor* mostraEditor(ProgrammaSulSimulatore& p) {
    BarraPulsanti* barra = p.w().barraPulsanti();
    for (int i = 1; i <= BarraPulsanti::NumeroPulsanti; ++i)
        if (barra->pulsante(i) && barra->immagine(i) == 4)
            QTest::mouseClick(barra->pulsante(i), Qt::LeftButton);
    return p.app->editor()->isVisible() ? p.app->editor() : nullptr;
}

// File > Apri through the menu bar, the open dialog answering `percorso`.
void apri(ProgrammaSulSimulatore& p, frmEditor* editor, const QString& percorso) {
    p.dialoghiFile.scelte << percorso;
    QAction* apri = editor->voceMenu(QStringLiteral("mnuFileApri"));
    QVERIFY(apri);
    apri->trigger();
}

void invio(frmEditor* editor) {
    QApplication::setActiveWindow(editor);
    editor->lstMosse()->setFocus();
    QTest::keyClick(editor->lstMosse(), Qt::Key_Return);
}
} // namespace

class TestE2eEditor : public QObject {
    Q_OBJECT
private slots:
    void registrazioneDuranteEsecuzione();
};

void TestE2eEditor::registrazioneDuranteEsecuzione() {
    ProgrammaSulSimulatore p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    frmEditor* editor = mostraEditor(p);
    QVERIFY(editor);
    apri(p, editor,
         p.scrivi(QStringLiteral("pause.zvm"), " 2 \r\nPausa 600\r\nPausa 300\r\nTesta LED Vd on\r\n"));
    const int da = int(p.robot.ricevuti().size());
    invio(editor);
    QTRY_VERIFY(editor->listaInEsecuzione() && editor->rigaSelezionata() == 0);
    QVERIFY(p.w().InserimentoAttivo());
    auto* scatta = p.w().findChild<QWidget*>(QStringLiteral("lblScattaFoto"));
    QVERIFY(scatta);
    QTest::mouseClick(scatta, Qt::LeftButton); // the label "Scatta", recorded
    QCOMPARE(editor->righe(), QStringList({"Pausa 600", "Foto", "Pausa 300", "Testa LED Vd on"}));
    QCOMPARE(editor->rigaSelezionata(), 1);
    QVERIFY(p.robot.attendiRicevuti(LED, 1, da, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(editor->pulEsegui()->text(), QStringLiteral("ESEGUI"), 5000);
    QCOMPARE(p.robot.quante(Foto, da), 0); // not played in that pass
}

QTEST_MAIN(TestE2eEditor)
#include "tst_e2e_editor.moc"
