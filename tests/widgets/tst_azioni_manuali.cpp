// Every manual action of the main window from one table: the bytes and write chunks it sends, the status
// text it leaves in panel 3, and the line it records instead while recording is on, so that a recorded
// line always stands for what the action sends.
#include "Hex.h"
#include "ProgrammaDiProva.h"
#include "azioni/AzioneManuale.h"
#include "link/BarraStato.h"
#include "movelists/frmEditor.h"
#include "principale/frmPrincipale.h"

#include <QListWidget>
#include <QtTest>

Q_DECLARE_METATYPE(AzioneManuale)

namespace {
const QString Prima = QStringLiteral("(testo di prima)");

struct Banco : ProgrammaDiProva {
    explicit Banco(bool registrando) {
        if (registrando) registra();
        w().scriviStato(Prima);
    }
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
        if (azione.prepara) azione.prepara(b.w());
        b.porta->dimentica();
        azione.esegui(b.w());
        QCOMPARE(mostraChunks(b.porta->chunks), azione.chunks);
        QCOMPARE(b.w().barraStato()->testo(3), azione.stato.value_or(Prima));
        QCOMPARE(b.app.editor()->lstMosse()->count(), 0);
    }
    {
        Banco b(true);
        if (azione.prepara) azione.prepara(b.w());
        b.porta->dimentica();
        azione.esegui(b.w());
        QCOMPARE(mostraChunks(b.porta->chunks), QString());
        QVERIFY2(b.box.viste.isEmpty(), "recording asks nothing");
        QCOMPARE(b.app.editor()->lstMosse()->count(), 1);
        QCOMPARE(b.app.editor()->lstMosse()->item(0)->text(), azione.riga);
        if (!azione.nome.contains(QLatin1String("frase")) && !azione.nome.contains(QLatin1String("suono")))
            QCOMPARE(b.w().barraStato()->testo(3), Prima);
    }
}

QTEST_MAIN(TestAzioniManuali)
#include "tst_azioni_manuali.moc"
