// libFuzzer target: any bytes as a settings file, through the INI reader, the
// writer and the reader again (ini_round_trip.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/ini_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString fault = kestrune::fuzz::IniRoundTripFault(text);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", fault.toUtf8().constData());
        std::abort();
    }
    return 0;
}
