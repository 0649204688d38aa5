// What a screen reader finds in the Qt windows, read through Qt's accessibility interfaces.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

#include "ui/aplikacja_testowa.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {
namespace {

std::string Tekst(QObject* o, QAccessible::Text co) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
  return a != nullptr ? a->text(co).toStdString() : std::string("(no interface)");
}

using DostepnoscTest = AplikacjaTest;

TEST_F(DostepnoscTest, TheDrawingIsNamedAndDescribedAsItShows) {
  ObszarRysowania* obraz = glowne.Obszar();
  EXPECT_EQ(Tekst(obraz, QAccessible::Name), "Cząstki gazu w pudle");
  EXPECT_NE(Tekst(obraz, QAccessible::Description).find("Animacja zatrzymana."), std::string::npos);
  glowne.Akcja("mnuPrezentacja1")->trigger();
  EXPECT_EQ(Tekst(obraz, QAccessible::Description),
            "Ruchy Browna. Gaz podstawowy: 64 cząstki. Drugi gaz: 4 cząstki. Animacja trwa.");
}

TEST_F(DostepnoscTest, TheStatisticsWindowReadsItsChartScaleListAndFigures) {
  glowne.Akcja("mnuPrezentacja3")->trigger();
  aplikacja.program().OknoStatystyk().Timer2_Timer();
  aplikacja.PokazStan();
  OknoWykresuQt& okno = aplikacja.OknoStatystyk();
  const std::string wykres = Tekst(okno.MSChart1(), QAccessible::Description);
  EXPECT_EQ(wykres.rfind("Histogram: prędkości cząstek; najliczniejszy przedział ", 0), 0u)
      << wykres;
  EXPECT_NE(wykres.find("Shift+F10: Pokaż rozkład teoretyczny."), std::string::npos) << wykres;
  EXPECT_EQ(Tekst(okno.MSChart1(), QAccessible::Name), "Wykres");
  EXPECT_EQ(Tekst(okno.LblNaWykresie(0), QAccessible::Name),
            "Skala od " + okno.LblNaWykresie(0)->text().toStdString());
  EXPECT_EQ(Tekst(okno.LblNaWykresie(2), QAccessible::Name),
            "Skala do " + okno.LblNaWykresie(2)->text().toStdString());
  EXPECT_EQ(Tekst(okno.List1(), QAccessible::Name), "Wielkość na histogramie");
  EXPECT_EQ(Tekst(okno.Text1(), QAccessible::Name), "Histogram jako tekst");
  // A figure is read with its label: the label's text holds both.
  EXPECT_EQ(Tekst(okno.LblSrednia(), QAccessible::Name).rfind("Średnia: ", 0), 0u);
}

}  // namespace
}  // namespace kinemol::ui
