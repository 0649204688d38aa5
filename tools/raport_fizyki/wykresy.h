#pragma once

#include <QString>

#include "raport_fizyki/pomiary.h"

namespace kinemol::raport {

// Draws the report's plots with Qt Charts into PNG files in `folder` (which must exist) and
// returns the names of the files it could not write. Needs a QApplication; the offscreen
// platform serves.
QStringList NarysujWykresy(const Raport& r, const QString& folder);

}  // namespace kinemol::raport
