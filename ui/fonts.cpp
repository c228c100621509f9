#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace kestrune {

namespace {

struct StandIn {
    const char* family;
    const char* standIn;
};

// Liberation Serif and Sans share the metrics of Times New Roman and Arial;
// Z003 (URW) is a chancery hand like Monotype Corsiva.
constexpr StandIn kStandIns[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Monotype Corsiva", "Z003"},
};

// The family that draws `family` here: itself where the system has it, else
// its stand-in where the system has that. The substitutions alone draw the
// same, but Qt first asks fontconfig for the fallbacks of every missing family
// it is given, some 2.5 M instructions each before the first window.
QString DrawingFamily(const QString& family) {
    static const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
    for (const StandIn& pair : kStandIns) {
        const QString standIn = QString::fromLatin1(pair.standIn);
        if (family.compare(QLatin1String(pair.family), Qt::CaseInsensitive) == 0 &&
            installed.contains(standIn, Qt::CaseInsensitive))
            return standIn;
    }
    return family;
}

}  // namespace

void InstallFontStandIns() {
    for (const StandIn& pair : kStandIns)
        QFont::insertSubstitution(QString::fromLatin1(pair.family),
                                  QString::fromLatin1(pair.standIn));
}

QFont StandardFont() {
    QFont standard(DrawingFamily(QStringLiteral("MS Sans Serif")));
    standard.setPixelSize(11);
    return standard;
}

void ApplyPixelSizes(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QVariant pixelSize = control->property("pixelSize");
        if (!pixelSize.isValid()) continue;
        QFont font = control->font();
        font.setFamilies({DrawingFamily(font.family())});
        font.setPixelSize(pixelSize.toInt());
        control->setFont(font);
    }
}

}  // namespace kestrune
