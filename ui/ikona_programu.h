#pragma once

#include <QIcon>

namespace kinemol::ui {

// The program's icon (discs in a box under a piston), for the About window and as the
// application's window icon: QApplication::setWindowIcon(IkonaProgramu()).
QIcon IkonaProgramu();

}  // namespace kinemol::ui
