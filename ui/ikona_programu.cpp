#include "ui/ikona_programu.h"

#include <QString>

// The resources live in a static library, whose initialiser the linker would otherwise drop.
static void ZaladujZasobyIkony() { Q_INIT_RESOURCE(ikona_programu); }

namespace kinemol::ui {

QIcon IkonaProgramu() {
  static const bool zaladowane = (ZaladujZasobyIkony(), true);
  (void)zaladowane;
  return QIcon(QStringLiteral(":/kinemol/kinemol.svg"));
}

}  // namespace kinemol::ui
