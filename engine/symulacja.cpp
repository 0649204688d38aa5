#include "engine/symulacja.h"

#include <algorithm>

#include "common/rounding.h"
#include "presentations/prezentacje_wbudowane.h"

namespace kinemol {

namespace {

constexpr float kTlokStalyNa = 100;
constexpr float kTlokRuchomyNa = 300;
constexpr std::int16_t kGruboscTloka = 4;
constexpr std::int32_t kPrezentacjaStartowa = 5;

// What a set-up would make of a record's counts, checked before anything is changed.
struct Liczebnosci {
  std::int16_t gazow;
  std::int16_t czastek;
  std::int32_t wGazie1;
  std::int32_t wGazie2;
};

void SprawdzPromien(const UstawieniaPrezentacji& p, float promien, int gaz) {
  try {
    roundToInt16(promien);
  } catch (const OverflowError&) {
    throw InvalidPresentationError(Kod::kPromienGazuPozaLimitem,
                                   {p.NazwaDoMenu(), std::to_string(gaz), std::to_string(promien)});
  }
}

Liczebnosci SprawdzLiczebnosci(const UstawieniaPrezentacji& p) {
  // A negative count would give a gas particle numbers beyond the arrays.
  if (p.IloscCzasteczekG1() < 0 || p.IloscCzasteczekG2() < 0) {
    throw InvalidPresentationError(Kod::kUjemnaLiczbaCzastekPrezentacji, {p.NazwaDoMenu()});
  }
  // Every step rounds the radius of each gas it moves to a 16-bit whole number; one that cannot
  // be rounded would fail every step half way, after gas 1 has already moved.
  SprawdzPromien(p, p.PromienG1(), 1);
  if (p.IloscGazow() == 2) SprawdzPromien(p, p.PromienG2(), 2);
  // With both counts non-negative, a total that fits 16 bits makes both gas ranges fit too.
  return {toInt16(p.IloscGazow()), toInt16(p.IloscCzasteczekAll()), p.IloscCzasteczekG1(),
          p.IloscCzasteczekG2()};
}

}  // namespace

Symulacja::Symulacja(MessageSink& komunikaty)
    : PolozenieX(1),
      PolozenieY(1),
      PredkoscX(1),
      PredkoscY(1),
      Gaz1(komunikaty),
      Gaz2(komunikaty),
      komunikaty_(&komunikaty) {}

void Symulacja::UstawPrezentacje(const UstawieniaPrezentacji& p) {
  const Liczebnosci l = SprawdzLiczebnosci(p);

  LiczbaGazow = l.gazow;
  FlagiRozproszen = p.TypRozproszen();

  UstawLiczbeCzastek(l.czastek);

  Gaz1 = Gaz(*komunikaty_);
  Gaz1.Ustaw(p.MasaG1(), p.KolorG1(), 1, l.wGazie1, p.PromienG1(), true);
  gaz1Widoczny_ = true;
  LosujCzastki(Gaz1, p, false);

  Gaz2 = Gaz(*komunikaty_);
  if (p.IloscGazow() < 2) {
    Gaz2.Ustaw(0, 0, 0, 0, 0, false);
  } else if (l.wGazie2 > 0) {
    Gaz2.Ustaw(p.MasaG2(), p.KolorG2(), Gaz1.NumKonc() + 1, Gaz1.NumKonc() + l.wGazie2,
               p.PromienG2(), true);
    gaz2Widoczny_ = true;
    LosujCzastki(Gaz2, p, true);
  }

  if (p.IloscGazow() == 2) WspZderzeniaGazow = WspolczynnikZderzenia(Gaz1.Masa(), Gaz2.Masa());

  TlokRuchomy = p.CzyTlokRuchomy() ? 1 : 0;
  PolozenieTloka = p.CzyTlokRuchomy() ? kTlokRuchomyNa : kTlokStalyNa;
  PredkoscTloka = 0;
  MasaTloka = p.TlokMasa();
  GruboscTloka = kGruboscTloka;  // the record's thickness and colour are not used

  if (obserwatorTytulu_) obserwatorTytulu_(p.NazwaDoMenu());
}

void Symulacja::ZaladujPrezentacje(std::shared_ptr<UstawieniaPrezentacji> p) {
  if (!p) throw InvalidArgumentError(Kod::kBrakPrezentacjiDoZaladowania);
  UstawPrezentacje(*p);
  biezacaPrezentacja_ = std::move(p);
}

void Symulacja::UstawLiczbeCzastek(std::int16_t ilosc) {
  if (ilosc < 0) {
    throw InvalidArgumentError(Kod::kUjemnaLiczbaCzastek, {std::to_string(ilosc)});
  }
  for (auto* tablica : {&PolozenieX, &PolozenieY, &PredkoscX, &PredkoscY}) {
    tablica->v_.assign(static_cast<std::size_t>(ilosc) + 1, 0.0f);
  }
  iloscCzastek_ = ilosc;
}

void Symulacja::UstawWidocznoscGazu(Gaz& gaz, bool widoczny) {
  gaz.setCzyWyswietl(widoczny);
  if (gaz.NumPocz() == 1) gaz1Widoczny_ = widoczny;
}

void Symulacja::LosujCzastki(const Gaz& gaz, const UstawieniaPrezentacji& p, bool drugiGaz) {
  const PoczatekGazu g = p.Poczatek(drugiGaz);
  const float x0 = static_cast<float>(g.XminPocz);
  const float y0 = static_cast<float>(g.YminPocz);
  const float wx = static_cast<float>(g.XmaxPocz) - x0;
  const float wy = static_cast<float>(g.YmaxPocz) - y0;
  const float vx0 = g.VXminPocz;
  const float wvx = g.VXmaxPocz - vx0;
  const float vy0 = g.VYminPocz;
  const float wvy = g.VYmaxPocz - vy0;

  // Four draws per particle, in this order: X, Y, VX, VY.
  for (std::int32_t i = gaz.NumPocz(); i <= gaz.NumKonc(); ++i) {
    const double r1 = los_.Losuj();
    const double r2 = los_.Losuj();
    const double r3 = los_.Losuj();
    const double r4 = los_.Losuj();
    PolozenieX[i] = toSingle(x0 + r1 * wx);
    PolozenieY[i] = toSingle(y0 + r2 * wy);
    PredkoscX[i] = toSingle(r3 * wvx + vx0);
    PredkoscY[i] = toSingle(r4 * wvy + vy0);
  }
}

void UstawStartowe(Symulacja& s) {
  s.KrokCzasu = 1;
  s.UstawWielkoscNaHistogramie("V");
  s.MarginesKroku = 6;
  UtworzPrezentacje(s.Prezentacje);
}

void ZaladujPrezentacjeStartowa(Symulacja& s) {
  s.ZaladujPrezentacje(s.Prezentacje.Item(kPrezentacjaStartowa));
}

void Main(Symulacja& s) {
  UstawStartowe(s);
  ZaladujPrezentacjeStartowa(s);
}

}  // namespace kinemol
