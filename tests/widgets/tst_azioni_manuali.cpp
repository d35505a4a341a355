// Every manual action of the main window from one table: the bytes and write chunks it sends, the status
// text it leaves in panel 3, and the line it records instead while recording is on, so that a recorded
// line always stands for what the action sends.
#include "Applicazione.h"
#include "BarraStato.h"
#include "FakePort.h"
#include "Hex.h"
#include "ScriptedBoxes.h"
#include "azioni/AzioneManuale.h"
#include "frmEditor.h"
#include "frmPrincipale.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

Q_DECLARE_METATYPE(AzioneManuale)

namespace {
const QString Prima = QStringLiteral("(testo di prima)");

struct Banco {
    QTemporaryDir cartella;
    QString cartellaPrima = QDir::currentPath();
    FakePort* porta = new FakePort;
    Applicazione app{porta};
    ScriptedBoxes box;

    explicit Banco(bool registra) {
        QDir::setCurrent(cartella.path());
        frmPrincipale& w = app.principale();
        w.show();
        QApplication::setActiveWindow(&w);
        porta->open();
        // The robot answers every write, so each answer wait ends at once.
        porta->dopoScrittura = [this](const QByteArray&) { porta->feed(QByteArray(1, '\x06')); };
        frmEditor* editor = app.editor();
        if (registra) {
            editor->show();
            QApplication::setActiveWindow(&w);
        }
        w.scriviStato(Prima);
    }
    ~Banco() { QDir::setCurrent(cartellaPrima); }
};
} // namespace

class TestAzioniManuali : public QObject {
    Q_OBJECT
private slots:
    void azioni_data();
    void azioni();
};

void TestAzioniManuali::azioni_data() {
    QTest::addColumn<AzioneManuale>("azione");
    for (const auto& elenco : {azioniModiEGuida(), azioniTestaEDispositivi(), azioniMessaggiFrasiSuoni()})
        for (const AzioneManuale& a : elenco)
            QTest::newRow(qPrintable(a.nome)) << a;
}

void TestAzioniManuali::azioni() {
    QFETCH(AzioneManuale, azione);
    {
        Banco b(false);
        b.box.risposte = azione.risposte;
        if (azione.prepara)
            azione.prepara(b.app.principale());
        b.porta->dimentica();
        azione.esegui(b.app.principale());
        QCOMPARE(mostraChunks(b.porta->chunks), azione.chunks);
        QCOMPARE(b.app.principale().barraStato()->testo(3), azione.stato.value_or(Prima));
        QCOMPARE(b.app.editor()->lstMosse()->count(), 0);
    }
    {
        Banco b(true);
        if (azione.prepara)
            azione.prepara(b.app.principale());
        b.porta->dimentica();
        azione.esegui(b.app.principale());
        QCOMPARE(mostraChunks(b.porta->chunks), QString());
        QVERIFY2(b.box.viste.isEmpty(), "recording asks nothing");
        QCOMPARE(b.app.editor()->lstMosse()->count(), 1);
        QCOMPARE(b.app.editor()->lstMosse()->item(0)->text(), azione.riga);
        if (!azione.nome.contains(QLatin1String("frase")) && !azione.nome.contains(QLatin1String("suono")))
            QCOMPARE(b.app.principale().barraStato()->testo(3), Prima);
    }
}

QTEST_MAIN(TestAzioniManuali)
#include "tst_azioni_manuali.moc"
