/*
 * Registers each file in the :/fonts resource folder with Qt's font database, warning about any it
 * cannot load.
 */
#include "web/page_fonts.h"

#include <QDir>
#include <QDebug>
#include <QFontDatabase>

namespace kestrune::web {

void AddPageFonts() {
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& file : fonts.entryList(QDir::Files)) {
        // A negative id means Qt could not load that file; the loop warns and goes on with the
        // rest.
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) < 0)
            qWarning().noquote() << "The font" << file << "cannot be read";
    }
}

}  // namespace kestrune::web
