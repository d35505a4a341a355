#pragma once
// A window made at its first use and kept while it is loaded. Unloading hides it at once and deletes it
// once the handlers below have returned; the next use makes a fresh window in its design state.
#include <QPointer>
#include <QWidget>
#include <functional>

// Unloads a window; a window that closes itself for good calls this too.
void scaricaFinestra(QWidget* finestra);
bool finestraScaricata(const QWidget* finestra);

template <class T> class FinestraPigra {
public:
    explicit FinestraPigra(std::function<T*()> crea) : m_crea(std::move(crea)) {}
    ~FinestraPigra() { delete m_finestra.data(); }
    FinestraPigra(const FinestraPigra&) = delete;
    FinestraPigra& operator=(const FinestraPigra&) = delete;

    // The window, made (hidden) when it is not loaded.
    T* get() {
        if (!seCaricata()) m_finestra = m_crea();
        return m_finestra;
    }
    bool seCaricata() const { return m_finestra && !finestraScaricata(m_finestra); }
    void scarica() {
        if (seCaricata()) scaricaFinestra(m_finestra);
        m_finestra.clear();
    }

private:
    std::function<T*()> m_crea;
    QPointer<T> m_finestra;
};
