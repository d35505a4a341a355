// Every manual action of the panel from one table: the bytes and write chunks it sends, the status text
// it leaves in panel 3, and the line it records instead while recording is on, so that a recorded line
// always stands for what the action sends: the player, reading that line, sends the action's bytes.
#include "PannelloDiProva.h"
#include "azioni/AzioneManuale.h"
#include "movelists/RigaComando.h"

#include <QtTest>

Q_DECLARE_METATYPE(AzioneManuale)

namespace {
const QString Prima = QStringLiteral("(testo di prima)");

// "[13] [41] [01]" as the bytes it stands for.
QByteArray byteDi(const QString& chunks) {
    return hex(QString(chunks).remove(QLatin1Char('[')).remove(QLatin1Char(']')).toLatin1().constData());
}

// What the player sends for `riga`, as it reads the line.
QByteArray suonata(const QString& riga) {
    LineaFinta linea;
    const AzioneRiga azione = RigaComando::interpreta(riga);
    if (azione.comando) azione.comando(linea);
    return linea.chunks.join();
}

struct Banco : PannelloDiProva {
    explicit Banco(bool registrando) {
        if (registrando) registra();
        linea.scriviStato(Prima);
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
        if (azione.prepara) azione.prepara(b.p);
        b.linea.chunks.clear();
        azione.esegui(b.p);
        QCOMPARE(b.inviati(), azione.chunks);
        QCOMPARE(b.stato(), azione.stato.value_or(Prima));
        QCOMPARE(b.righe(), QStringList());
    }
    {
        Banco b(true);
        if (azione.prepara) azione.prepara(b.p);
        b.linea.chunks.clear();
        azione.esegui(b.p);
        QCOMPARE(b.inviati(), QString());
        QVERIFY2(b.box.viste.isEmpty(), "recording asks nothing");
        QCOMPARE(b.righe(), QStringList{azione.riga});
        QCOMPARE(mostraHex(suonata(azione.riga)),
                 mostraHex(byteDi(azione.chunksRiga.value_or(azione.chunks))));
        if (!azione.nome.contains(QLatin1String("frase")) && !azione.nome.contains(QLatin1String("suono")))
            QCOMPARE(b.stato(), Prima);
    }
}

QTEST_MAIN(TestAzioniManuali)
#include "tst_azioni_manuali.moc"
