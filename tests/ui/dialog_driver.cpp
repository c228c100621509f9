#include "tests/ui/dialog_driver.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace kestrune::testing {

ModalScript::ModalScript() { qApp->installEventFilter(this); }

ModalScript::~ModalScript() { qApp->removeEventFilter(this); }

ModalScript& ModalScript::Then(const QString& dialogClass, Step act) {
    steps_.push_back({dialogClass, std::move(act)});
    return *this;
}

QStringList ModalScript::Faults() const {
    QStringList faults = faults_;
    for (const Expected& step : steps_)
        faults << QStringLiteral("%1 was never shown").arg(step.dialogClass);
    return faults;
}

bool ModalScript::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog != nullptr && dialog->isWindow()) {
        // Act once the dialog's own loop runs.
        QPointer<QDialog> shown(dialog);
        QTimer::singleShot(0, this, [this, shown] {
            if (shown && shown->isVisible()) Answer(*shown);
        });
    }
    return false;
}

void ModalScript::Answer(QDialog& dialog) {
    const QString shownClass = DialogClass(dialog);
    if (steps_.empty() || steps_.front().dialogClass != shownClass) {
        GiveUp(dialog, QStringLiteral("%1 was shown out of turn").arg(shownClass));
        return;
    }
    // Taken off before it runs: the step may open the next dialog itself.
    const Step act = std::move(steps_.front().act);
    steps_.pop_front();
    try {
        act(dialog);
    } catch (const std::exception& error) {
        // It must not reach Qt's event loop, which cannot pass it on.
        GiveUp(dialog, QStringLiteral("%1: %2").arg(shownClass, QString::fromUtf8(error.what())));
    }
}

void ModalScript::GiveUp(QDialog& dialog, const QString& fault) {
    faults_ << fault;
    gaveUp_ = true;
    dialog.reject();
}

void ExpectAllAnswered(const ModalScript& script) {
    EXPECT_TRUE(script.Faults().isEmpty()) << script.Faults().join("; ").toStdString();
}

QString DialogClass(const QDialog& dialog) {
    QString name = QString::fromLatin1(dialog.metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

void TypeInto(QLineEdit& edit, const QString& text) {
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

void PressKey(QDialog& dialog, Qt::Key key) {
    QWidget* focused = dialog.focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &dialog, key);
}

}  // namespace kestrune::testing
