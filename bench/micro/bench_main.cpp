// The drawing and rules micro-benchmarks (Google Benchmark), on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise. The main window takes its
// picture ratio from the screen when it is made, so the window benchmarks run
// twice, in one application with scale factor 1 and then in one with 2.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>

#include "benchmarks.h"
#include "ui/fonts.h"

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(kestrune::bench::DropSizeHintWarnings);
    // The windows load and write their settings and the hands played here,
    // never in the player's files.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());

    // Google Benchmark 1.7 frees its default reporter after one run, so both
    // runs share one of ours.
    benchmark::ConsoleReporter reporter(isatty(STDOUT_FILENO)
                                            ? benchmark::ConsoleReporter::OO_ColorTabular
                                            : benchmark::ConsoleReporter::OO_Tabular);
    kestrune::bench::RegisterHandBenchmarks();
    for (const qreal ratio : {1.0, 2.0}) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
        QApplication app(argc, argv);
        kestrune::InstallFontStandIns();
        kestrune::bench::RegisterPictureBenchmarks(ratio);
        kestrune::bench::RegisterWindowBenchmarks(ratio);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::ClearRegisteredBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
