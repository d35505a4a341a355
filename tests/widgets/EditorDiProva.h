#pragma once
// The editor of a program started on the fake port (ProgrammaDiProva), shown and active, with the list
// processor and the camera as stand-ins; file dialogs answered from a script; a modal dialog handled when it
// appears.
#include "FinestreFinte.h"
#include "ProgrammaDiProva.h"
#include "QuandoAppare.h"
#include "ScriptedFileDialogs.h"
#include "common/CasellaNumero.h"
#include "movelists/ModelloMosse.h"
#include "movelists/frmEditor.h"
#include "movelists/frmValore.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// A file's bytes (empty when it cannot be read), and a file given exactly these bytes.
inline QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline void scrivi(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(dati), dati.size());
}

struct ProcessoreDiProva : ProcessoreFinto {
    int finite = 0;
    QStringList condizioni;
    void ListaFinita() override { ++finite; }
    void CondizioneDiAvvio(const QString& file) override { condizioni << file; }
};

struct EditorDiProva {
    ProgrammaDiProva p;
    ProcessoreDiProva processore;
    CameraFinta camera;
    ScriptedFileDialogs dialoghi;
    frmEditor* e;

    EditorDiProva() {
        Finestre f = p.w().finestre();
        f.processore = &processore;
        f.camera = &camera;
        p.w().impostaFinestre(f);
        e = p.app.editor();
        e->show();
        QApplication::setActiveWindow(e);
    }
    QAbstractItemView* lista() const { return e->lstMosse(); }
    ModelloMosse* modello() const { return e->modello(); }
    QStringList righe() const { return e->righe(); }
    // The list holds these lines, as a loaded file's (nothing unsaved), the line `selezionata` selected.
    void riempi(const QStringList& r, int selezionata = -1) {
        modello()->sostituisci(RigheMosse(r));
        seleziona(selezionata);
    }
    void seleziona(int riga) const { lista()->setCurrentIndex(modello()->index(riga)); }
    QRect rettangolo(int riga) const { return lista()->visualRect(modello()->index(riga)); }
    QString percorso(const QString& nome) const { return QDir(p.cartella.percorso()).filePath(nome); }
};

// Answers the value dialog with a number (typed) and a list index (-1 leaves the list alone), then OK: the
// action of a QuandoAppare<frmValore>.
inline std::function<void(frmValore&)> rispostaValore(const QString& numero, int indice = -1) {
    return [numero, indice](frmValore& d) {
        d.txtValore()->setText(numero);
        if (indice >= 0) d.cbInfo()->setCurrentIndex(indice);
        d.pulOK()->click();
    };
}
