#include "ui/fonts.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace kestrune {

void InstallFontStandIns() {
    // Liberation Serif and Sans share the metrics of Times New Roman and Arial;
    // Z003 (URW) is a chancery hand like Monotype Corsiva.
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Monotype Corsiva"), QStringLiteral("Z003"));
}

QFont StandardFont() {
    QFont standard(QStringLiteral("MS Sans Serif"));
    standard.setPixelSize(11);
    return standard;
}

void ApplyPixelSizes(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QVariant pixelSize = control->property("pixelSize");
        if (!pixelSize.isValid()) continue;
        QFont font = control->font();
        font.setPixelSize(pixelSize.toInt());
        control->setFont(font);
    }
}

}  // namespace kestrune
