/*
 * Passes announcements to a screen reader: Oglos() stores the text, and the accessible interface
 * that the factory makes for the widget gives it back as the name when a reader asks.
 */
#include "ui/oglaszacz.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace kinemol::ui {

namespace {

class DostepOglaszacza : public QAccessibleWidget {
 public:
  explicit DostepOglaszacza(Oglaszacz* o) : QAccessibleWidget(o, QAccessible::Notification) {}

  QString text(QAccessible::Text co) const override {
    return co == QAccessible::Name ? static_cast<const Oglaszacz*>(widget())->Tekst() : QString();
  }
};

QAccessibleInterface* DostepDlaOglaszacza(const QString& klasa, QObject* obiekt) {
  // The class name includes its namespaces, so it is taken from the meta-object; null leaves other
  // classes to Qt's remaining factories.
  if (klasa != QLatin1String(Oglaszacz::staticMetaObject.className())) return nullptr;
  return new DostepOglaszacza(static_cast<Oglaszacz*>(obiekt));
}

}  // namespace

Oglaszacz::Oglaszacz(QWidget* okno) : QWidget(okno) {
  QAccessible::installFactory(&DostepDlaOglaszacza);
  setObjectName(QStringLiteral("Oglaszacz"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
}

void Oglaszacz::Oglos(const QString& tekst) {
  // Stored before the events go out, since a reader may ask for the name while they are delivered.
  tekst_ = tekst;
  // The name first, so that a reader which keeps names has the new one when it is told to speak.
  QAccessibleEvent nazwa(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nazwa);
  QAccessibleEvent pokaz(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&pokaz);
}

}  // namespace kinemol::ui
