#pragma once

// Checks of a window's layout as the user sees it: controls apart and inside it, texts whole.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <span>
#include <string>
#include <utility>

namespace kinemol::ui {

// Every control lies inside the window and none over another, but for the pair `razem` (in the
// order of kontrolki), which lies on each other by design.
inline void ExpectKontrolkiWOknieIOsobno(const QWidget& okno,
                                         std::span<const QWidget* const> kontrolki,
                                         std::pair<const QWidget*, const QWidget*> razem = {}) {
  for (std::size_t i = 0; i < kontrolki.size(); ++i) {
    const QWidget* a = kontrolki[i];
    EXPECT_TRUE(okno.rect().contains(a->geometry())) << a->objectName().toStdString();
    for (std::size_t j = i + 1; j < kontrolki.size(); ++j) {
      const QWidget* b = kontrolki[j];
      if (std::pair(a, b) == razem) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << a->objectName().toStdString() << " / " << b->objectName().toStdString();
    }
  }
}

// The label's whole text fits inside it, wrapped where the label wraps.
inline void ExpectCalyTekst(const QLabel& l) {
  const QRect miejsce = l.contentsRect();
  const int flagi =
      static_cast<int>(l.alignment()) | (l.wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
  const QRect tekst = l.fontMetrics().boundingRect(miejsce, flagi, l.text());
  const std::string opis = l.objectName().toStdString() + ": " + l.text().toStdString();
  EXPECT_LE(tekst.width(), miejsce.width()) << opis;
  EXPECT_LE(tekst.height(), miejsce.height()) << opis;
}

}  // namespace kinemol::ui
