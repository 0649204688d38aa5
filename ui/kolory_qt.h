#pragma once

#include <QColor>
#include <cstdint>

// The program's colours (0x00BBGGRR) as Qt's, and back.

namespace kinemol::ui {

inline QColor KolorQ(std::int32_t bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline std::int32_t KolorZQColor(const QColor& c) {
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

}  // namespace kinemol::ui
