#pragma once
// The window "Immagini acquisite": the stored pictures' names with a tick box each. Clicking one draws it
// at twice its size and makes its tick the picture's search flag.
#include <QWidget>

class LibreriaImmagini;
class ModelloImmaginiAcquisite;
class QLabel;
class QListView;

class frmImmaginiAcquisite : public QWidget {
    Q_OBJECT
public:
    explicit frmImmaginiAcquisite(LibreriaImmagini& libreria, QWidget* principale = nullptr);

    QListView* lstImgAcquisite() const { return m_lstImgAcquisite; }
    ModelloImmaginiAcquisite* modello() const { return m_modello; }
    QLabel* imgSelezionata() const { return m_imgSelezionata; }

    // Refills the list from the library, every entry unticked whatever the search flags are.
    void Aggiorna();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Entry p (from 0): draws its picture and copies its tick to the search flag.
    void lstImgAcquisite_Click(int p);

    LibreriaImmagini& m_libreria;
    ModelloImmaginiAcquisite* m_modello;
    QListView* m_lstImgAcquisite;
    QLabel* m_imgSelezionata;
};
