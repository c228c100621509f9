#include "ui/fonts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLineEdit>
#include <QList>
#include <QPointer>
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
// Z003 (URW) is a chancery hand like Monotype Corsiva. Windows comes without
// Corsiva (Office brings it) and without Z003, but with Palatino Linotype, whose
// italic is a calligraphic hand by the same designer; the first one installed
// of a family's stand-ins draws it.
constexpr StandIn kStandIns[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Monotype Corsiva", "Z003"},
    {"Monotype Corsiva", "Palatino Linotype"},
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

// Holds back the font-change events of a window's edit and combo boxes while
// it lives, then sends each box that had one held a single event. A box with a
// font in the layout hears of two while its window is set up, the layout's face
// at the window's size, then the drawing face at its own; and it lays out its
// text at each, loading every face it hears of.
class HeldFontChanges : public QObject {
public:
    explicit HeldFontChanges(QWidget& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~HeldFontChanges() override {
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QWidget>& box : held_) {
            if (box.isNull()) continue;
            QEvent fontChange(QEvent::FontChange);
            QCoreApplication::sendEvent(box, &fontChange);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FontChange) return false;
        QWidget* box = qobject_cast<QLineEdit*>(watched);
        if (box == nullptr) box = qobject_cast<QComboBox*>(watched);
        if (box == nullptr || !window_.isAncestorOf(box)) return false;
        if (!held_.contains(box)) held_.append(box);
        return true;
    }

private:
    QWidget& window_;
    QList<QPointer<QWidget>> held_;
};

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

void SetUpControls(QWidget& window, const std::function<void()>& makeControls) {
    const HeldFontChanges held(window);
    makeControls();
    ApplyPixelSizes(window);
}

}  // namespace kestrune
