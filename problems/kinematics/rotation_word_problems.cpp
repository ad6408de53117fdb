// Speed and acceleration of points of a rotating body ("Кинематика" tab, problem 5).
#include "problems/kinematics/rotation_word_problems.h"

#include <cmath>
#include <numbers>
#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Builds rotation exercises in Russian together with their numerical answers, both computed from
// the same integer parameters. Kinematics05Head sets up the answer table, so it has to run before
// Kinematics05Variant, which starts a row there and picks one of ten motions by VariantParam1. The
// chosen function derives the given quantities from p3 and p4 and writes the statement, with q
// selecting the question. It then works out the angular acceleration and velocity at the moment
// asked about, often through the Ask helpers, and prints one answer. Lengths stay in centimetres
// throughout; only printing converts to metres.
constexpr double kPi = std::numbers::pi;

// VariantIndex counts from 1, so index 1 prints FirstVariantNo itself.
int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

// The result is a double so that later expressions such as 1 / (t * t) don't fall into integer
// division.
double Rnd(double x) { return static_cast<double>(Round(x)); }

// The acceleration of a point at distance R is R sqrt(eps^2 + w^4); per unit R:
double AccelPerRadius(double eps, double w) { return std::sqrt(eps * eps + w * w * w * w); }

void DistanceAnswer(double r) { TexTextNumAns(" R   =", "$~см. ", r); }

// The three questions on a body turning with eps and w at the moment asked
// about, each with its answer: the speed and the acceleration of a point of
// the rim, and the distance from the axis of the point with acceleration a.
void AskRimSpeed(int r, double w) {
  TexTextNumLn(
      "Найти скорость точки, лежащей на его ободе, в этот момент. Радиус диска $R=", "$~см.", r);
  WriteSpeedAnswer(w * r);
}
void AskRimAccel(int r, double eps, double w) {
  TexTextNumLn(
      "Найти ускорение точки, лежащей на его ободе, в этот момент. Радиус диска $R=", "$~см.", r);
  // Passing eps = 0 leaves only the centripetal part, r w^2, which is how DiscTurnsUniformly uses
  // this.
  WriteAccelAnswer(r * AccelPerRadius(eps, w));
}
void AskDistance(int a, double eps, double w) {
  TexTextNumLn(
      "На каком расстоянии от оси вращения находится точка, ускорение которой в этот момент "
      "равно ",
      "~см/с$^2$?", a);
  // Inverts a = R sqrt(eps^2 + w^4), so eps and w must not both be zero; a is in cm/s^2 and the
  // result in cm.
  DistanceAnswer(a / AccelPerRadius(eps, w));
}

// The angular acceleration from rest at which a point at distance r reaches
// the acceleration a after t seconds: (a/r)^2 = eps^2 + eps^4 t^4.
double AccelFromRest(double t, double a, double r) {
  // With x = eps^2 the condition becomes t^4 x^2 + x - k^2 = 0, and the positive root is taken.
  // For t = 1 and k^2 = 2 it gives (sqrt(9) - 1) / 2 = 1, so eps = 1. Both t and r must be
  // nonzero.
  const double t4 = t * t * t * t, k = a / r;
  return std::sqrt((std::sqrt(1 + 4 * t4 * k * k) - 1) / (2 * t4));
}

// Writes the wheel spun up to w in n turns; returns its angular acceleration.
double WriteWheelSpinUpText(int w, int n) {
  const double phi = 2 * kPi * n;
  TexTextNum2Ln(" Колесо вращается с постоянным угловым ускорением и развивает угловую скорость ",
                "~рад/с, сделав ", " оборотов после начала движения.", w, n);
  // Follows from w^2 = 2 eps phi for a start from rest. For w = 4 and n = 10, phi is 62.83 and eps
  // is 16 / 125.66, about 0.127.
  return w * w / (2 * phi);
}

// Writes the body whose point M at distance r reaches a after t seconds;
// returns its angular acceleration.
double WriteBodyAccelText(int t, int r, int a) {
  TexTextNumLn(
      " Твердое тело вращается вокруг неподвижной оси  с постоянным угловым ускорением. Через ",
      "~с после начала движения ускорение точки M, лежащей на", t);
  TexWriteLn(" расстоянии " + Str(r, 3) + "~см от оси, достигает " + Str(a, 4) + "~см/с$^2$.");
  // The same t, r and a go into the text and the solution, so callers can't print one set of data
  // and solve another.
  return AccelFromRest(t, a, r);
}

void DiscWithAcceleration(int q, int p3, int p4) {
  TexWriteLn(" Диск вращается с постоянным угловым ускорением ");
  if (q == 1) {
    // Rounding 1/eps gives a whole number of seconds and keeps eps * t near 1. For p3 = 20, eps =
    // 0.2 and t = 5. p3 must not be zero.
    const double eps = 0.01 * p3, t = Rnd(1 / eps);
    const int a = p3 + p4;
    TexWrite(Str(eps, 5, 2) + "~рад/с$^2$");
    TexWriteLn(". На каком расстоянии от оси вращения находится точка, ");
    TexTextNum2Ln("ускорение которой через ",
                  "~с после начала движения из состояния покоя достигает ", "~см/с$^2$?", t, a);
    // This is AccelPerRadius(eps, eps * t) with eps taken out of the root. For eps = 0.2, t = 5
    // and a = 50 the divisor is 0.2 * sqrt(26), about 1.02, and R is about 49 cm.
    DistanceAnswer(a / (eps * std::sqrt(1 + eps * eps * t * t * t * t)));
  } else if (q == 2) {
    // Choosing t near 1/sqrt(eps) makes w^2 close to eps, so both acceleration components matter.
    // For p3 = 4, eps = 0.04, t = 5 and w = 0.2, hence w^2 = 0.04 as well.
    const double eps = 0.01 * p3, t = Rnd(1 / std::sqrt(eps)), w = eps * t;
    const int r = 2 * p4;
    TexWrite(Str(eps, 5, 2) + "~рад/с$^2$");
    // The closing % is a TeX comment sign that swallows the line end, so no space appears between
    // the number and its unit on the next line.
    TexWriteLn(". Найти ускорение точки, лежащей на расстоянии " + Str(r, 3) + "%");
    TexTextNumLn("~см от оси вращения, через ", "~с после начала движения из состояния покоя. ", t);
    WriteAccelAnswer(r * AccelPerRadius(eps, w));
  } else {
    const double t = 0.1 * p3;
    const int a = p4;
    // The radius follows t^2 a, which keeps a t^2 / r near 1, and the added 1 prevents a zero
    // radius when the product rounds to zero.
    const double r = Rnd(t * t * a) + 1;
    TexTextNum3Ln(R"($\varepsilon$. Через )",
                  "~с после начала движения из состояния покоя  ускорение точки,  лежащей на "
                  "расстоянии ",
                  "~см от оси вращения, достигает {", R"(~см/с$^2$}. Найти $\varepsilon$.)", t, r,
                  a);
    TexTextNumAns(R"(\varepsilon=)", "$~рад/с$^2$. ", AccelFromRest(t, a, r));
  }
}

void BodyWithArbitraryLaw(int q, int p3, int p4) {
  TexWriteLn(R"( Твердое тело вращается вокруг неподвижной оси по произвольному закону )"
             R"(${\varphi=\varphi(t)}$.)");
  const int eps = p3;
  if (q == 1) {
    // Adding 4 makes a / r exceed eps, so the difference under the root below stays positive. For
    // eps = 3 and p4 = 8, r = 10 and a = 34.
    const int r = p4 + 2, a = eps * r + 4;
    TexTextNum3Ln("В момент, когда угловое ускорение тела равно {",
                  "~рад/с$^2$,} известно ускорение точки, лежащей на расстоянии ",
                  "~см от оси, $a=", "$~см/с$^2$. Чему равна в этот момент угловая скорость тела?",
                  eps, r, a);
    // The cast avoids integer division. Then w^4 = k^2 - eps^2, hence the power 0.25: k = 3.4 and
    // eps = 3 give 2.56^0.25, about 1.26 rad/s.
    const double k = double(a) / r;
    TexTextNumAns(R"(\omega=)", "$~рад/с.", std::pow(k * k - eps * eps, 0.25));
  } else if (q == 2) {
    const int r = p4 + 5;
    // Making v a whole multiple of r gives a whole w close to sqrt(eps). For eps = 5 and r = 10, v
    // = 20 and w = 2.
    const double v = Rnd(std::sqrt(eps)) * r, w = v / r;
    TexTextNum3Ln(" В некоторый момент угловое ускорение тела равно ",
                  "~рад/с$^2$. Известна скорость $v=", "$~см/с точки, лежащей на расстоянии ",
                  "~см от оси. Найти ускорение этой точки.", eps, v, r);
    WriteAccelAnswer(r * AccelPerRadius(eps, w));
  } else {
    const double w = Rnd(std::sqrt(eps)) + 1;
    const int a = p4 + 25;
    TexTextNum2Ln("В момент, когда угловое ускорение тела равно ",
                  "~рад/с$^2$, а угловая скорость тела равна ",
                  "~рад/с, известно ускорение точки {$a=", eps, w);
    TexWriteLn(Str(a, 3) + "$~см/с$^2$}. Найти расстояние от точки до оси вращения.");
    TexTextNumAns(" R   =", "$~см.", a / AccelPerRadius(eps, w));
  }
}

void WheelWithAcceleration(int q, int p3, int p4) {
  // The % suppresses the line end because each question's text continues this sentence, two of
  // them with a full stop that must not be preceded by a space.
  TexWriteLn(" Колесо вращается с постоянным угловым ускорением%");
  const double w = 0.1 * p3;
  if (q == 1) {
    // The added 1 keeps t from being zero when 1/w rounds down to nothing; t is a divisor below.
    const double t = Rnd(1 / w) + 1;
    const int a = p3 * p4;
    TexTextNum3Ln(
        ". На каком расстоянии от оси вращения находится точка, ускорение  которой через ",
        "~с после начала вращения из состояния покоя  достигает ",
        "~см/с$^2$? Угловая скорость в этот момент равна ", "~рад/с.", t, a, w);
    // From rest eps = w / t, so a / R = sqrt(w^2 / t^2 + w^4), written here with w factored out.
    // For w = 0.5, t = 3 and a = 30, R is about 99.8 cm.
    DistanceAnswer(a / (w * std::sqrt(w * w + 1 / (t * t))));
  } else if (q == 2) {
    const double t = Rnd(1 / w) + 1;
    const int r = p4 + 10;
    TexTextNum3Ln(". Вычислить ускорение точки, лежащей на расстоянии ", "~см от оси,  через ",
                  "~с после начала вращения из состояния покоя, если  угловая скорость в этот "
                  "момент равна ",
                  "~рад/с.", r, t, w);
    WriteAccelAnswer(r * w * std::sqrt(w * w + 1 / (t * t)));
  } else {
    const int r = p4 + 5;
    // The acceleration must exceed the centripetal part r w^2, or no real time exists. Taking
    // about five times that part, plus 1, guarantees it: w = 1 and r = 10 give a = 51.
    const double a = Rnd(5 * r * w * w) + 1;
    // The radius's unit stands outside the formula: letters of the text font
    // have no glyphs in math.
    TexTextNum3Ln(
        ". Через какое время после начала движения  из состояния покоя ускорение точки на его "
        "ободе достигнет ",
        "~см/с$^2$, а угловая скорость будет при этом равна ",
        "~рад/с? Радиус диска {$R=", "$~см}.", a, w, r);
    const double k = a / r;
    // Solves k^2 = w^2 / t^2 + w^4 for t. With k = 5.1 and w = 1 this is 1 / sqrt(25.01), about
    // 0.2 s.
    TexTextNumAns(" t   =", "$~с.", w / std::sqrt(k * k - w * w * w * w));
  }
}

void BodyReachingAcceleration(int q, int p3, int p4) {
  if (q == 1) {
    const int t = p3 + 30;
    const double eps = WriteBodyAccelText(t, p3 + p4, 10 * p4 - 1);
    TexWriteLn(" Сколько оборотов сделает тело за это время?");
    // The angle is eps t^2 / 2, and dividing by 2 pi turns it into revolutions, hence 4 pi.
    TexTextNumAns(" n   =", "$. ", eps * t * t / (4 * kPi));
  } else if (q == 2) {
    // This radius makes a t^2 / r exactly 1/2 for nonzero parameters, so eps t^2 is about 0.455
    // whatever p3 and p4 are.
    const int t = p3, r = 2 * p3 * p3 * p4;
    const double eps = WriteBodyAccelText(t, r, p4);
    TexWriteLn(" Найти скорость точки M в этот момент.");
    WriteSpeedAnswer(r * eps * t);
  } else {
    const int t = p3, a = 10 * p4;
    // With r = a * t the ratio a / r is 1 / t. For t = 2, eps comes out near 0.312 and the final w
    // near 0.625 rad/s.
    const double eps = WriteBodyAccelText(t, a * t, a);
    TexWriteLn(" Найти угловую скорость тела в этот момент.");
    TexTextNumAns(R"( \omega=)", "$~рад/с.", eps * t);
  }
}

void DiscTurnsWithAcceleration(int q, int p3, int p4) {
  const int n = 10 * p3, t = n * p4;
  // From phi = eps t^2 / 2. Since t = n * p4, w reduces to 4 pi / p4 and p3 cancels: p4 = 10 gives
  // about 1.26 rad/s. The cast makes the square of t a floating-point product.
  const double phi = 2 * kPi * n, eps = 2 * phi / (double(t) * t), w = eps * t;
  TexTextNum2Ln(" Вращаясь с постоянным угловым ускорением, диск делает ", " оборотов за ",
                "~с после начала движения из состояния покоя.", n, t);
  if (q == 1) {
    AskRimSpeed(p3 + 1, w);
  } else if (q == 2) {
    AskRimAccel(p4, eps, w);
  } else {
    AskDistance(10 * p4, eps, w);
  }
}

void DiscTurnsUniformly(int q, int p3, int p4) {
  // Both n and t are multiples of p3, so w depends on p4 alone: 20 pi / p4 for the first question,
  // 20 pi / (p4 + 10) for the others.
  const int n = 10 * p3, t = q == 1 ? p4 * p3 : (p4 + 10) * p3;
  const double w = 2 * kPi * n / t;
  TexTextNum2Ln(" Вращаясь с постоянной угловой скоростью, диск делает ", " оборотов за ",
                "~с после начала движения из состояния покоя.", n, t);
  // No angular acceleration: a point's acceleration is w^2 r.
  if (q == 1) {
    AskRimSpeed(p4 + 10, w);
  } else if (q == 2) {
    AskRimAccel(2 * p3, 0, w);
  } else {
    AskDistance(10 * (p4 + 20), 0, w);
  }
}

void WheelSpinUp(int q, int p3, int p4) {
  const int n = 10 * p3, w = p4;
  if (q == 1) {
    const double phi = 2 * kPi * n;
    TexTextNum2Ln(
        " Колесо вращается с постоянным угловым ускорением. Спустя некоторое время $t$, колесо "
        "сделало ",
        " оборотов и развило угловую скорость ", "~рад/с. Найти время $t$.", n, w);
    // The mean speed from rest is w / 2, so t = phi / (w / 2).
    TexTextNumAns(" t   =", "$~с. ", 2 * phi / w);
    // This question has its own statement, so it must leave before WriteWheelSpinUpText prints the
    // other one.
    return;
  }
  const double eps = WriteWheelSpinUpText(w, n);
  if (q == 2) {
    // 10.0 forces real division, and the added 1 keeps the radius positive when p4 is large. For
    // p4 = 5 the radius is 3 cm.
    AskRimAccel(static_cast<int>(Round(10.0 / p4)) + 1, eps, w);
  } else {
    AskDistance(p3 * p4 + 1, eps, w);
  }
}

void BodyTurnsWithAcceleration(int q, int p3, int p4) {
  const int n = 5 * p3;
  // p3 has to stay below 20, or eps is no longer positive and t has no meaning. For p3 = 10, eps =
  // 1, phi is about 314.2, and both t and w are about 25.07.
  const double phi = 2 * kPi * n, eps = 2 - 0.1 * p3, t = std::sqrt(2 * phi / eps), w = eps * t;
  TexTextNum2Ln(" Твердое тело вращается вокруг неподвижной оси с постоянным угловым   ускорением ",
                "~рад/с$^2$ и за некоторое время $t$ делает ",
                " оборотов. Начальная угловая скорость тела равна нулю.", eps, n);
  if (q == 1) {
    AskRimSpeed(p4 + 1, w);
  } else if (q == 2) {
    AskRimAccel(p4, eps, w);
  } else {
    const int a = 1000 * p3;  // cm/s^2, given in m/s^2
    TexTextNumLn(
        "На каком расстоянии от оси вращения находится точка, ускорение которой в этот момент "
        "равно ",
        "~м/с$^2$?", a / 100.0);
    // Uses a in cm/s^2, not the printed value in m/s^2, so that R comes out in centimetres.
    DistanceAnswer(a / AccelPerRadius(eps, w));
  }
}

void WheelSpeedGrowsAsSquare(int q, int p3, int p4) {
  const int r = p4 + 20;
  TexWriteLn(
      R"( Колесо, вращаясь вокруг неподвижной оси, увеличивает свою угловую скорость по закону )"
      R"($\omega=kt^2$.)");
  if (q == 1) {
    const int eps1 = p4 + 5;
    // Differentiating w = k t^2 gives eps = 2kt, hence k. For p3 = 5 and p4 = 5, t = 2, eps1 = 10,
    // k = 2.5 and w = 10.
    const double t = 0.1 * p3 + 1.5, k = eps1 / (2 * t), w = k * t * t;
    TexTextNum3Ln(" Через $", "$~с угловое ускорение становится равным ",
                  "~рад/с$^2$. Найти ускорение точки, лежащей на его ободе, в этот момент. "
                  "Радиус диска $R=",
                  "$~см.", t, eps1, r);
    WriteAccelAnswer(r * AccelPerRadius(eps1, w));
  } else {
    // (a/R)^2 = (2kt)^2 + (kt^2)^4 solved for k at the given instant t.
    const int a = r - 1, later = p4;
    const double t = 0.1 * p3 + 0.5, t2 = t * t, t4 = t2 * t2, t8 = t4 * t4;
    const double ratio = double(a) / r;
    // A quadratic in k^2, t^8 x^2 + 4 t^2 x - ratio^2 = 0, of which the positive root is kept. For
    // t = 1, a = 23 and r = 24, k is about 0.467; at later = 4 that gives w of about 7.47 and eps
    // of about 3.73.
    const double k = std::sqrt((std::sqrt(16 * t4 + 4 * t8 * ratio * ratio) - 4 * t2) / (2 * t8));
    TexTextNum3Ln(" Через $", "$~с ускорение точки, лежащей на его ободе, становится равным ",
                  "~см/с$^2$. Радиус диска $R=", "$~см. Найти ", t, a, r);
    TexWrite(q == 2 ? " угловую скорость " : " угловое ускорение ");
    TexTextNumLn(" колеса при $t=", "$~с.", later);
    if (q == 2) {
      TexTextNumAns(R"( \omega=)", "$~рад/с.", k * later * later);
    } else {
      TexTextNumAns(R"( \varepsilon=)", "$~рад/с$^2$.", 2 * k * later);
    }
  }
}

void FlywheelBraking(int q, int p3, int p4) {
  const int w0 = p4 + 14, n = 10 * p3 + 5;
  const double phi = 2 * kPi * n;
  // While the speed falls from w0 to w0 / 2 its mean is 3 w0 / 4, so the time is phi divided by
  // that. For w0 = 20 and n = 15 it is about 6.28 s.
  const double half = 4 * phi / (3 * w0);  // the time until the speed halves
  // The speed lost in that time is w0 / 2. eps is kept as a positive magnitude, about 1.59 in the
  // same example.
  const double eps = w0 / (2 * half);
  // An angular velocity: рад/с, not the рад/с$^2$ the text once carried.
  TexTextNum2Ln(R"( Имея угловую скорость $\omega=)",
                R"($~рад/с, маховик начинает  равномерно тормозить ($\varepsilon=const$). )"
                "После ",
                " оборотов его угловая скорость уменьшается вдвое.", w0, n);
  if (q == 1) {
    TexWrite(" Найти время торможения до полной остановки маховика.");
    TexTextNumAns(" t=", "$~с.", w0 / eps);
  } else if (q == 2) {
    TexWrite(" Найти  модуль углового ускорения маховика.");
    TexTextNumAns(R"( \varepsilon=)", "$~рад/с$^2$.", eps);
  } else {
    TexWrite(" За какое время с начала торможения угловая скорость маховика уменьшится втрое?");
    // Falling to a third means losing 2 w0 / 3, which takes 4/3 of the halving time: about 8.38 s
    // for w0 = 20 and n = 15.
    TexTextNumAns(" t =", "$~с. ", 2.0 * w0 / 3 / eps);
  }
}

}  // namespace

void Kinematics05Head() {
  VariantBoxWidth = 190;
  OpenAnswerTable(4);
  TexWriteLnAns("\\No & Ответ \\\\\\hline");
  CiteTextbookA(149);
}

void Kinematics05Variant() {
  // Any q other than 1 or 2 selects the third question in the functions below.
  const int q = VariantParam2, p3 = VariantParam3, p4 = VariantParam4;
  // The row is left in TeX math mode. That is why answer labels are written as formulas and the
  // string after each number begins with the closing $; a new answer must do the same.
  TexWriteAns(Str(PrintedVariantNo(), 4) + "& $");
  switch (VariantParam1) {
    case 1:
      DiscWithAcceleration(q, p3, p4);
      break;
    case 2:
      BodyWithArbitraryLaw(q, p3, p4);
      break;
    case 3:
      WheelWithAcceleration(q, p3, p4);
      break;
    case 4:
      BodyReachingAcceleration(q, p3, p4);
      break;
    case 5:
      DiscTurnsWithAcceleration(q, p3, p4);
      break;
    case 6:
      DiscTurnsUniformly(q, p3, p4);
      break;
    case 7:
      WheelSpinUp(q, p3, p4);
      break;
    case 8:
      BodyTurnsWithAcceleration(q, p3, p4);
      break;
    case 9:
      WheelSpeedGrowsAsSquare(q, p3, p4);
      break;
    case 10:
      FlywheelBraking(q, p3, p4);
      break;
    default:
      break;
  }
  TexWrite(R"(\vskip3mm)");
}

// Speeds and accelerations of 100 and more are answered in metres.
void WriteSpeedAnswer(double v) {
  // v is in cm/s and is compared before any rounding for print; exactly 100 already goes to
  // metres, as 1 m/s.
  if (v < 100) {
    TexTextNumAns(" v   =", "$~см/с. ", v);
  } else {
    TexTextNumAns(" v   =", "$~м/с. ", v / 100);
  }
}

void WriteAccelAnswer(double a) {
  // a is in cm/s^2, so 2512 is printed as 25.12 m/s^2, up to the rounding of the output.
  if (a < 100) {
    TexTextNumAns(" a   =", "$~см/с$^2$. ", a);
  } else {
    TexTextNumAns(" a   =", "$~м/с$^2$. ", a / 100);
  }
}
