// The window painted again and again at changing sizes, with random phases on,
// so that every paint plots a new tiling: what the window holds in memory must
// not grow with the number of paints. Prints the resident set and the heap in
// use every thousand paints; run it under heaptrack or valgrind's massif for
// the allocations themselves.
//
//   endurance_repaint_run [repaints]     (10000 when not given)

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

#include "app/application.h"
#include "app/form1.h"
#include "app/paint_box.h"

namespace rombalux {
namespace {

constexpr int kDefaultRepaints = 10000;
constexpr int kSampleEvery = 1000;

// Window sizes from small to larger than the screen, visited in turn.
constexpr std::array<QSize, 8> kSizes = {{
    {447, 568}, {800, 600}, {1280, 960}, {640, 480}, {300, 260}, {1600, 1100}, {520, 840}, {1024, 768},
}};

long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Small blocks and the large ones malloc maps on their own (the pictures).
long HeapInUseKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

int Run(int repaints) {
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 2;
    QTest::mouseClick(form.chkPhases, Qt::LeftButton);  // every plot draws new phases
    if (!form.chkPhases->isChecked()) return 2;

    long paints = 0;
    QObject::connect(form.Pct, &PaintBox::painting, [&] { ++paints; });

    QElapsedTimer clock;
    clock.start();
    std::printf("%8s %8s %10s %10s %8s\n", "repaints", "paints", "VmRSS kB", "heap kB", "seconds");
    for (int n = 1; n <= repaints; ++n) {
        form.resize(kSizes[static_cast<std::size_t>(n) % kSizes.size()]);
        form.Pct->repaint();
        QCoreApplication::processEvents();
        if (n % kSampleEvery == 0 || n == repaints) {
            std::printf("%8d %8ld %10ld %10ld %8.1f\n", n, paints, ResidentKilobytes(), HeapInUseKilobytes(),
                        static_cast<double>(clock.elapsed()) / 1000.0);
            std::fflush(stdout);
        }
    }
    // Every repaint plots afresh: a run that plotted less measured less.
    return paints >= repaints ? 0 : 1;
}

}  // namespace
}  // namespace rombalux

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The start-up star is written with a decimal point; another locale's comma
    // would stop every plot with a box that nobody here answers.
    qputenv("LC_ALL", "C");
    QApplication app(argc, argv);
    rombalux::InitialiseApplication(app);
    const int repaints = argc > 1 ? std::atoi(argv[1]) : rombalux::kDefaultRepaints;
    return rombalux::Run(repaints > 0 ? repaints : rombalux::kDefaultRepaints);
}
