#pragma once
// The editor's move list as a model over its lines: a row shows at most the start of its line, so a line
// of megabytes is drawn and measured as cheaply as a short one, and millions of lines cost the list their
// bytes, not an item each.
#include "movelists/LarghezzaTesto.h"
#include "movelists/RigheMosse.h"

#include <QAbstractListModel>

class QFont;

class ModelloMosse : public QAbstractListModel {
    Q_OBJECT
public:
    // What a row shows of a longer line, "…" after it: far wider than the list already.
    static constexpr qsizetype CaratteriMostrati = 500;

    explicit ModelloMosse(QObject* padre = nullptr);

    // The font the rows are drawn in, by which the widest line is told.
    void impostaCarattere(const QFont& carattere);
    const LarghezzaTesto& larghezze() const { return m_larghezze; }

    const RigheMosse& righe() const { return m_righe; }
    QString testo(int riga) const { return m_righe.testo(riga); }
    void sostituisci(RigheMosse righe);
    // With the widest line as the reader found it, by larghezze(): a list of millions of lines is not
    // gone through again.
    void sostituisci(RigheMosse righe, const RigheMosse::PiuLarga& piuLarga);
    void svuota() { sostituisci(RigheMosse()); }
    void inserisci(int riga, const QString& testo);
    void rimuovi(int riga);
    void scambia(int riga, int altra);

    // What the widest line shows in a row, and how wide that looks by larghezze(): every row is as wide as
    // the widest, so the whole of each can be scrolled to. A deleted line leaves the width as it was
    // until the list is replaced: finding the next widest would go through every line.
    QString testoPiuLargo() const { return m_testoPiuLargo; }
    double larghezzaPiuLarga() const { return m_larghezzaPiuLarga; }

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    QString mostrato(qsizetype riga) const; // what the row shows
    void piuLarga(const QString& mostrato, double larghezza);

    RigheMosse m_righe;
    LarghezzaTesto m_larghezze;
    QString m_testoPiuLargo;
    double m_larghezzaPiuLarga = -1; // -1: no line yet
};
