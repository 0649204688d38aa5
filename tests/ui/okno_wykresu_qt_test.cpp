#include "ui/okno_wykresu_qt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cstdlib>

#include "ui/aplikacja_testowa.h"
#include "ui/rozklad_na_wykresie.h"
#include "ui/twipy.h"
#include "ui/uklad_okna.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

class OknoWykresuQtTest : public AplikacjaTest {
 protected:
  QPoint PunktOkna(int lewoTwipy, int goraTwipy) const {
    const double dpi = dpiOkna(qt);
    return {twipyNaPiksele(lewoTwipy, dpi), twipyNaPiksele(goraTwipy, dpi)};
  }
  // The statistics window of presentation k, shown and refreshed once.
  void Prezentacja(int k) {
    glowne.Akcja("mnuPrezentacja" + std::to_string(k))->trigger();
    for (int i = 0; i < 20; ++i) aplikacja.program().Sim().KrokSymulacji();
    okno.Timer2_Timer();
    aplikacja.PokazStan();
    QCoreApplication::processEvents();
  }

  OknoWykresuQt& qt = aplikacja.OknoStatystyk();
  frmWykres& okno = aplikacja.program().OknoStatystyk();
};

TEST_F(OknoWykresuQtTest, IsCreatedHiddenFixedSizeWithoutMinimiseOrMaximise) {
  EXPECT_FALSE(qt.isVisible());
  EXPECT_FALSE(qt.Timer2()->isActive());
  EXPECT_EQ(qt.Timer2()->interval(), 1000);
  EXPECT_EQ(qt.windowTitle(), "Wykres");
  EXPECT_EQ(qt.Text1()->toPlainText(), "Histogram");
  EXPECT_EQ(qt.LblSumaKwadratow()->text(), "Średnia kwadratowa:");

  const double dpi = dpiOkna(qt);
  // One row more than the controls need, under all of them, for the theory's figure.
  EXPECT_EQ(qt.minimumSize(), twipyNaPiksele(7350, 5850 + 300, dpi));
  EXPECT_EQ(qt.maximumSize(), qt.minimumSize());
  EXPECT_FALSE(qt.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(qt.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(qt.windowFlags() & Qt::WindowCloseButtonHint);
}

// Every control shows what the program's statistics window holds.
TEST_F(OknoWykresuQtTest, ShowsTheWindowAsTheProgramHasIt) {
  Prezentacja(3);
  ASSERT_TRUE(qt.isVisible());
  const TrescOknaStatystyk& t = okno.Tresc();
  EXPECT_EQ(qt.windowTitle(), Q(t.tytul));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(qt.LblNaWykresie(i)->text(), Q(t.lblNaWykresie.at(static_cast<std::size_t>(i))));
  }
  EXPECT_EQ(qt.LblLiczbaCzastek()->text(), Q(t.lblLiczbaCzastek));
  EXPECT_EQ(qt.LblSrednia()->text(), Q(t.lblSrednia));
  EXPECT_EQ(qt.LblMaksimum()->text(), Q(t.lblMaksimum));
  EXPECT_EQ(qt.LblOdchylenieStand()->text(), Q(t.lblOdchylenieStand));
  EXPECT_EQ(qt.LblMinimum()->text(), Q(t.lblMinimum));
  EXPECT_EQ(qt.LblSzerokoscPrzedzialu()->text(), Q(t.lblSzerokoscPrzedzialu));
  EXPECT_EQ(qt.LblSumaKwadratow()->text(), Q(t.lblSumaKwadratow));
  EXPECT_EQ(qt.Rozklad()->Opis()->text(), Q(t.wykres.opisTeorii));
  // The box shows one line per line of the text.
  EXPECT_EQ(qt.Text1()->toPlainText(), Q(t.text1).replace("\r\n", "\n"));
  EXPECT_EQ(qt.Text1()->document()->blockCount(), 30);
  EXPECT_EQ(qt.MSChart1()->Dane(), QList<qreal>(t.wykres.slupki.begin(), t.wykres.slupki.end()));
  EXPECT_EQ(qt.MSChart1()->Podzialka(), t.wykres.os);
  ASSERT_EQ(qt.Rozklad()->Linia()->count(), static_cast<int>(t.wykres.teoria.size()));
  for (int i = 0; i < qt.Rozklad()->Linia()->count(); ++i) {
    EXPECT_EQ(qt.Rozklad()->Linia()->at(i),
              QPointF(i, t.wykres.teoria[static_cast<std::size_t>(i)]));
  }
  ASSERT_EQ(qt.List1()->count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(qt.List1()->item(i)->text(), Q(okno.List1()[static_cast<std::size_t>(i)]));
  }
  EXPECT_EQ(qt.List1()->currentRow(), okno.List1Wybrany());
  EXPECT_TRUE(qt.Timer2()->isActive());
}

// After a refresh with real figures: every control inside the window, none over another, every
// label's text whole, and the scale labels under the chart at the ends and the middle of the
// bars' span.
TEST_F(OknoWykresuQtTest, ControlsFitWholeAndApartWithTheScaleUnderTheBars) {
  Prezentacja(5);
  std::vector<const QWidget*> kontrolki{qt.MSChart1(), qt.Line1(), qt.List1(), qt.Text1()};
  for (QLabel* l : qt.findChildren<QLabel*>()) kontrolki.push_back(l);
  ASSERT_EQ(kontrolki.size(), 4u + 10u + 1u);  // and the theory's row under them
  ExpectKontrolkiWOknieIOsobno(qt, kontrolki);
  for (const QLabel* l : qt.findChildren<QLabel*>()) ExpectCalyTekst(*l);

  const QRectF obszar = qt.MSChart1()->chart()->plotArea();
  const double lewo = qt.MSChart1()->x() + obszar.left();
  const double prawo = qt.MSChart1()->x() + obszar.right();
  EXPECT_NEAR(qt.LblNaWykresie(0)->geometry().center().x(), lewo, 1.5);
  // The designed places put the middle label 45 twips (3 pixels) right of the middle.
  EXPECT_NEAR(qt.LblNaWykresie(1)->geometry().center().x(), (lewo + prawo) / 2, 3.5);
  EXPECT_NEAR(qt.LblNaWykresie(2)->geometry().center().x(), prawo, 1.5);

  const QRect wiersz = qt.Rozklad()->Opis()->geometry();
  EXPECT_EQ(wiersz, twipyNaPiksele(75, 5850, 7200, 240, dpiOkna(qt)));
  for (QWidget* w : qt.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == qt.Rozklad()->Opis()) continue;
    EXPECT_LE(w->geometry().bottom(), wiersz.top()) << w->objectName().toStdString();
  }
}

// The user's clicks reach the program: a quantity chosen in the list waits for a double-click
// while the animation is stopped.
TEST_F(OknoWykresuQtTest, ListClickAndDoubleClickReachTheProgram) {
  glowne.Akcja("mnuStat")->trigger();
  okno.Timer2_Timer();  // stopped: one refresh, then the timer goes off
  aplikacja.PokazStan();
  ASSERT_FALSE(qt.Timer2()->isActive());
  const QString tekst = qt.Text1()->toPlainText();

  QListWidget* lista = qt.List1();
  lista->scrollToItem(lista->item(3));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(3)).center());
  EXPECT_EQ(aplikacja.program().Sim().WielkoscNaHistogramie(), "X");
  EXPECT_EQ(qt.Text1()->toPlainText(), tekst);

  // Below the labels, left of the list: the window's own surface.
  QTest::mouseDClick(&qt, Qt::LeftButton, {}, PunktOkna(3000, 5750));
  EXPECT_TRUE(okno.CzyTimer2Wlaczony());
  EXPECT_TRUE(qt.Timer2()->isActive());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !qt.Timer2()->isActive(); }, 3000));
  EXPECT_EQ(qt.windowTitle(), "Histogram - położenia X-owe cząstek gazu podstawowego");
  EXPECT_EQ(qt.Text1()->document()->blockCount(), 21);
}

TEST_F(OknoWykresuQtTest, CloseBoxClosesItAndTheMainMenuFollows) {
  glowne.Akcja("mnuStat")->trigger();
  ASSERT_TRUE(qt.isVisible());
  qt.close();
  EXPECT_FALSE(okno.CzyOtwarte());
  EXPECT_FALSE(qt.isVisible());
  EXPECT_EQ(qt.List1()->count(), 0);
  EXPECT_EQ(glowne.Akcja("mnuStat")->text(), "Pokaż S&tatystyki");
  glowne.Akcja("mnuStat")->trigger();
  EXPECT_TRUE(qt.isVisible());
  EXPECT_EQ(qt.List1()->count(), 5);
}

TEST_F(OknoWykresuQtTest, MinimisedAndRestoredWindowsAreReported) {
  Prezentacja(3);
  qt.showMinimized();
  QCoreApplication::processEvents();
  EXPECT_FALSE(okno.CzyStanNormalny());
  glowne.resize(glowne.width() + 20, glowne.height());  // the main window stops its refresh
  QCoreApplication::processEvents();
  EXPECT_FALSE(qt.Timer2()->isActive());
  qt.showNormal();
  QCoreApplication::processEvents();
  EXPECT_TRUE(okno.CzyStanNormalny());
  EXPECT_TRUE(qt.Timer2()->isActive());
}

// Timer2 switched on while it runs keeps its beat: a resize of the main window while the
// animation runs does not postpone the next refresh.
TEST_F(OknoWykresuQtTest, Timer2KeepsItsBeat) {
  Prezentacja(3);
  ASSERT_TRUE(qt.Timer2()->isActive());
  QTest::qWait(400);
  const int pozostalo = qt.Timer2()->remainingTime();
  glowne.resize(glowne.width() + 20, glowne.height());
  QCoreApplication::processEvents();
  ASSERT_TRUE(okno.CzyTimer2Wlaczony());
  EXPECT_LE(qt.Timer2()->remainingTime(), pozostalo);
}

// What a user reads off the chart of a real presentation: a bar wherever a count is, as high as
// the count on the count axis, that axis labelled at 0, at every step and at its top. Set
// KINEMOL_WYKRES_PNG to a file name to look at the window.
TEST_F(OknoWykresuQtTest, ShowsTheBarsAndTheScaleOfAPresentation) {
  Prezentacja(2);
  WykresSlupkowy& wykres = *qt.MSChart1();
  const QImage obraz = wykres.grab().toImage();
  if (const char* plik = std::getenv("KINEMOL_WYKRES_PNG")) qt.grab().save(plik);

  QChart& chart = *wykres.chart();
  QAbstractSeries* seria = chart.series().at(0);
  auto piksel = [&](double x, double y) {
    const QPoint p = wykres.mapFromScene(chart.mapToPosition(QPointF(x, y), seria));
    return obraz.pixelColor(p);
  };
  const QColor kolorSlupka = qobject_cast<QBarSeries*>(seria)->barSets().at(0)->color();
  const double gora = wykres.Podzialka().gora;
  const QList<qreal> dane = wykres.Dane();
  int slupki = 0;
  for (int i = 0; i < dane.size(); ++i) {
    if (dane[i] == 0) {
      EXPECT_NE(piksel(i, gora / 2), kolorSlupka) << i;
      continue;
    }
    ++slupki;
    EXPECT_EQ(piksel(i, dane[i] / 2), kolorSlupka) << i;
    EXPECT_NE(piksel(i, (dane[i] + gora) / 2), kolorSlupka) << i;
  }
  EXPECT_GT(slupki, 0);

  // Axis labels stand left of the plot area, level with their values.
  const double krok = wykres.Podzialka().krok;
  EXPECT_EQ(wykres.OsY()->tickAnchor(), 0);
  EXPECT_EQ(wykres.OsY()->tickInterval(), krok);
  const int lewoOsi = wykres.mapFromScene(chart.plotArea().topLeft()).x();
  auto opisane = [&](double wartosc) {
    const int y = wykres.mapFromScene(chart.mapToPosition(QPointF(-0.5, wartosc), seria)).y();
    int ciemne = 0;
    for (int yy = std::max(0, y - 4); yy <= std::min(obraz.height() - 1, y + 4); ++yy) {
      for (int x = 0; x < lewoOsi - 2; ++x) ciemne += qGray(obraz.pixel(x, yy)) < 128;
    }
    return ciemne > 3;
  };
  for (double w = 0; w <= gora; w += krok) EXPECT_TRUE(opisane(w)) << w;
}

TEST_F(OknoWykresuQtTest, TheChartsMenuTurnsTheTheoryOffAndOn) {
  Prezentacja(3);
  RozkladNaWykresie& r = *qt.Rozklad();
  EXPECT_EQ(qt.MSChart1()->contextMenuPolicy(), Qt::ActionsContextMenu);
  ASSERT_EQ(qt.MSChart1()->actions().size(), 1);
  QAction* polecenie = qt.MSChart1()->actions().front();
  EXPECT_EQ(polecenie->text(), "Pokaż rozkład teoretyczny");
  EXPECT_TRUE(polecenie->isCheckable());
  EXPECT_TRUE(polecenie->isChecked());
  EXPECT_TRUE(r.Linia()->isVisible());
  EXPECT_TRUE(r.Opis()->isVisible());

  polecenie->trigger();
  EXPECT_FALSE(okno.CzyTeoriaWidoczna());
  EXPECT_FALSE(r.Linia()->isVisible());
  EXPECT_FALSE(r.Opis()->isVisible());
  EXPECT_EQ(qt.MSChart1()->Podzialka(), okno.Tresc().wykres.os);
  polecenie->trigger();
  EXPECT_TRUE(okno.CzyTeoriaWidoczna());
  EXPECT_TRUE(r.Linia()->isVisible());
  EXPECT_TRUE(r.Opis()->isVisible());
}

// Every load opens the window at its place beside the main window; hiding and showing it is no
// load and keeps it where the user put it.
TEST_F(OknoWykresuQtTest, EveryLoadStartsFromItsPlace) {
  glowne.Akcja("mnuStat")->trigger();
  const QPoint miejsce = qt.pos();
  EXPECT_FALSE(qt.frameGeometry().intersects(glowne.frameGeometry()));

  const QPoint przesuniete = miejsce + QPoint(120, -80);
  qt.move(przesuniete);
  glowne.Akcja("mnuStat")->trigger();
  glowne.Akcja("mnuStat")->trigger();
  EXPECT_EQ(qt.pos(), przesuniete);

  qt.close();
  glowne.Akcja("mnuStat")->trigger();
  EXPECT_EQ(qt.pos(), miejsce);
}

}  // namespace
}  // namespace kinemol::ui
