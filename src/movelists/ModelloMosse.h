#pragma once
// The editor's move list as a model over its lines: a row shows at most the start of its line, so a line
// of megabytes is drawn and measured as cheaply as a short one, and millions of lines cost the list their
// bytes, not an item each.
#include "movelists/RigheMosse.h"

#include <QAbstractListModel>

class ModelloMosse : public QAbstractListModel {
    Q_OBJECT
public:
    // What a row shows of a longer line, "…" after it: far wider than the list already.
    static constexpr qsizetype CaratteriMostrati = 500;

    explicit ModelloMosse(QObject* padre = nullptr);

    const RigheMosse& righe() const { return m_righe; }
    QString testo(int riga) const { return m_righe.testo(riga); }
    void sostituisci(RigheMosse righe);
    void svuota() { sostituisci(RigheMosse()); }
    void inserisci(int riga, const QString& testo);
    void rimuovi(int riga);
    void scambia(int riga, int altra);

    // The row with the most characters: every row is as wide as the widest one would be.
    int rigaPiuLunga() const;

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    RigheMosse m_righe;
    mutable int m_piuLunga = -1; // -1: to be found again
};
