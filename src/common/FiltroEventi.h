#pragma once
// An event filter that runs a function. Every such filter carries the same name, so a window can remove
// its filters (and with them the calls into its handlers) before its controls are torn down.
#include <QObject>
#include <QString>
#include <functional>

class FiltroEventi : public QObject {
public:
    static inline const QString Nome = QStringLiteral("filtroEventi");

    // The function gets the watched object and its event; true takes the event away from it.
    using Funzione = std::function<bool(QObject*, QEvent*)>;

    // Lives as long as padre; install it with installEventFilter, or use su().
    FiltroEventi(QObject* padre, Funzione funzione);

    // A filter that watches osservato and goes with it.
    static FiltroEventi* su(QObject* osservato, Funzione funzione);

    // Removes every filter among radice's descendants, and every object that carries their name.
    static void rimuoviDa(QObject* radice);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    Funzione m_funzione;
};
