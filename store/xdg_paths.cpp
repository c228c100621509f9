#include "store/xdg_paths.h"

#include <QDir>
#include <QtGlobal>

namespace kestrune {

void IgnoreRelativeXdgHomes() {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        const QString path = qEnvironmentVariable(name);
        if (!path.isEmpty() && QDir::isRelativePath(path)) qunsetenv(name);
    }
}

}  // namespace kestrune
