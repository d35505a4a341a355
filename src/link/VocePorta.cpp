/*
 * Builds the port entry as an oval, a number box and its spinner. The box's correction hook runs
 * txtPorta_LostFocus, which valida also calls, and the spinner ends up at whatever number the
 * check leaves in the box.
 */
#include "link/VocePorta.h"

#include "common/CasellaNumero.h"
#include "common/MessageBoxes.h"
#include "common/Shape.h"
#include "common/Twips.h"

#include <QScrollBar>

VocePorta::VocePorta(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("VocePorta"));
    setFixedSize(dimensioneTwips(1800, 720));

    m_Shape2 = new Shape(QStringLiteral("Shape2"), Shape::Forma::Ovale, this);
    m_Shape2->setRiempimento(QColor(255, 0, 0));
    m_Shape2->setBordo(QColor(128, 0, 0));
    m_Shape2->setGeometry(rettangoloTwips(0, 0, 1440, 720));

    m_txtPorta = new CasellaNumero(QStringLiteral("txtPorta"), QStringLiteral("1"), this);
    m_txtPorta->setGeometry(rettangoloTwips(300, 180, 840, 360));
    m_txtPorta->setFrame(false);
    m_txtPorta->setCorrezione([this] { return txtPorta_LostFocus(); });

    // The spinner's range is the same 1..99 that the check clamps the box to.
    m_SuGiu = m_txtPorta->aggiungiSpinner(QStringLiteral("SuGiu"), Minimo, Massimo);
    m_SuGiu->setGeometry(rettangoloTwips(1500, 0, 255, 720));
}

QString VocePorta::testo() const {
    return m_txtPorta->text();
}
void VocePorta::impostaTesto(const QString& testo) {
    m_txtPorta->setText(testo);
}

long long VocePorta::numero(const QString& testo) {
    QString cifre = testo.trimmed();
    // Leading zeros are dropped so that the length test counts only significant digits: "007"
    // becomes "7", while "0" stays as it is.
    while (cifre.size() > 1 && cifre.startsWith(QLatin1Char('0')))
        cifre.remove(0, 1);
    // A number longer than twelve digits counts as twelve nines, which is still above Massimo, so
    // the check turns it into 99.
    if (cifre.size() > 12) return 999999999999LL;
    return cifre.toLongLong();
}

bool VocePorta::valida() {
    return m_txtPorta->correggi();
}

bool VocePorta::txtPorta_LostFocus() {
    if (m_txtPorta->text().isEmpty()) {
        MessageBoxes::mostra(QStringLiteral("Devi impostare un numero di porta!"),
                             MessageBoxes::TitoloProgramma);
        return false;
    }
    if (numero(m_txtPorta->text()) > Massimo) m_txtPorta->setText(QString::number(Massimo));
    // A text that toLongLong cannot read also gives 0, so it becomes 1 as well.
    if (numero(m_txtPorta->text()) == 0) m_txtPorta->setText(QString::number(Minimo));
    m_SuGiu->setValue(int(numero(m_txtPorta->text())));
    return true;
}
