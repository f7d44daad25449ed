/*
 * Works out, from the live widget tree of a screen, what the tutorial's pointer aims at and which
 * controls the tutorial's own widgets hide. AimOfPointer walks outward from the hand's tip, asks
 * NamedWidgetAt what lies at each pixel, checks the find against the hand's "target" property and
 * returns at the first problem. CoveredControls samples the overlaps of tutorial widgets and
 * controls, using TopmostWithoutTutorial to see what would show if the tutorial were gone.
 * InScreen brings geometry into the screen's coordinates, so rectangles and points compare
 * directly. The code only reads widgets, and as Qt requires for widgets it must run on the GUI
 * thread.
 */
#include "support/pointer_aim.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace varnholt::testing {
namespace {

constexpr int kAimReach = 60;       // how far beyond its tip the pointer's arrow may aim
constexpr int kLargeControl = 160;  // a control this wide or high is explained around the aim only
constexpr int kAimSurroundings = 80;

std::string Name(const QObject* o) { return o ? o->objectName().toStdString() : std::string(); }

// mapTo() needs `screen` to be an ancestor of w, or w itself.
QRect InScreen(QWidget* screen, QWidget* w) { return QRect(w->mapTo(screen, QPoint(0, 0)), w->size()); }

// Climbs the parents, so a label or button inside a panel counts too; IsTutorialWidget looks at
// the one widget only.
bool IsTutorialPanel(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->objectName().startsWith(QLatin1String("TutorialPanel"))) return true;
    return false;
}

bool IsTutorialWidget(const QWidget* w) {
    return w->objectName() == QLatin1String("TutorialHand") ||
           w->objectName().startsWith(QLatin1String("TutorialPanel"));
}

// The tutorial's widget that holds w (or is w), nullptr when w is the screen's own.
const QWidget* TutorialHolder(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (IsTutorialWidget(w)) return w;
    return nullptr;
}

bool IsControl(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSlider*>(w))
        return true;
    // Other widgets count when they set the hand cursor themselves. cursor() alone also reports a
    // parent's cursor, so without WA_SetCursor the children of a clickable widget would count as
    // controls too.
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

// The named widgets from below the screen down to w: "Panel33/PanelBack".
std::string NamedPath(QWidget* screen, const QWidget* w) {
    std::string path;
    for (; w && w != screen; w = w->parentWidget()) {
        if (w->objectName().isEmpty()) continue;
        path = path.empty() ? Name(w) : Name(w) + "/" + path;
    }
    return path.empty() ? "an unnamed control" : path;
}

// The topmost visible widget at p, looking through the tutorial's widgets other than `keep`: what
// the player would see there without them.
QWidget* TopmostWithoutTutorial(QWidget* screen, QPoint p, const QWidget* keep) {
    QWidget* at = screen;
    for (bool deeper = true; deeper;) {
        deeper = false;
        const QObjectList& children = at->children();
        // Qt keeps siblings in stacking order with the topmost last, hence the backward walk: the
        // first match is the one on top.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* w = qobject_cast<QWidget*>(*it);
            if (!w || w->isWindow() || !w->isVisible() || !InScreen(screen, w).contains(p)) continue;
            // Skipping a tutorial widget skips its whole subtree, since the descent never enters
            // it.
            if (w != keep && IsTutorialWidget(w)) continue;
            at = w;
            deeper = true;
            break;
        }
    }
    return at;
}

// Several widgets may share a name; hidden ones are passed over and the first visible one is
// taken.
QWidget* Shown(QWidget* screen, const std::string& name) {
    for (QWidget* w : screen->findChildren<QWidget*>(QString::fromStdString(name)))
        if (w->isVisible()) return w;
    return nullptr;
}

}  // namespace

// Descends to the topmost widget at p, then climbs to the nearest named one, so an unnamed label
// in a named button yields the button. The hand is looked through, tutorial panels are not.
// Returns nullptr when nothing named lies below the screen.
QWidget* NamedWidgetAt(QWidget* screen, QPoint p) {
    QWidget* at = screen;
    for (bool deeper = true; deeper;) {
        deeper = false;
        const QObjectList& children = at->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* w = qobject_cast<QWidget*>(*it);
            if (!w || w->isWindow() || !w->isVisible() || !InScreen(screen, w).contains(p)) continue;
            if (w->objectName() == QLatin1String("TutorialHand")) continue;
            at = w;
            deeper = true;
            break;
        }
    }
    for (; at && at != screen; at = at->parentWidget())
        if (!at->objectName().isEmpty()) return at;
    return nullptr;
}

std::vector<CoveredControl> CoveredControls(QWidget* screen) {
    constexpr int kSampleStep = 2;
    std::vector<QWidget*> covers;
    // Only outermost tutorial widgets are collected; one nested in another would report the same
    // covering twice.
    for (QWidget* w : screen->findChildren<QWidget*>())
        if (w->isVisible() && IsTutorialWidget(w) && TutorialHolder(w->parentWidget()) == nullptr) covers.push_back(w);
    std::vector<CoveredControl> covered;
    for (QWidget* control : screen->findChildren<QWidget*>()) {
        if (!control->isVisible() || !control->isEnabled() || control->isWindow() || !IsControl(control)) continue;
        const QWidget* holder = TutorialHolder(control);
        if (holder && holder->objectName() == QLatin1String("TutorialHand")) continue;
        const QRect at = InScreen(screen, control);
        for (QWidget* cover : covers) {
            // A panel does not cover the controls it holds itself.
            if (cover == holder) continue;
            const QRect overlap = at & InScreen(screen, cover);
            bool hidden = false;
            // Every second pixel is tried both ways, stopping at the first hit. Without an overlap
            // the rectangle is empty, its bottom lies above its top, and the loop does not run.
            for (int y = overlap.top(); y <= overlap.bottom() && !hidden; y += kSampleStep)
                for (int x = overlap.left(); x <= overlap.right() && !hidden; x += kSampleStep) {
                    const QWidget* seen = TopmostWithoutTutorial(screen, QPoint(x, y), holder);
                    // A child on top, such as a button's label, still belongs to the control.
                    // Where another widget of the screen hides the control anyway, the tutorial is
                    // not blamed.
                    hidden = seen == control || control->isAncestorOf(seen);
                }
            if (hidden) covered.push_back({Name(cover), NamedPath(screen, control)});
        }
    }
    return covered;
}

PointerAim AimOfPointer(QWidget* screen, QWidget* hand) {
    PointerAim a;
    a.screen = Name(screen);
    if (!screen || !hand) {
        a.problem = "the screen shows no pointer";
        return a;
    }
    a.target = hand->property("target").toString().toStdString();
    a.hand = InScreen(screen, hand);
    // The arrow spans the pointer: its tip is the middle of the side it points to.
    const QString points = hand->property("points").toString();
    // A missing or different "points" value means right.
    const QPoint step = points == QLatin1String("left")   ? QPoint(-1, 0)
                        : points == QLatin1String("down") ? QPoint(0, 1)
                                                          : QPoint(1, 0);
    // The tip is the last pixel inside the hand. A hand at (100, 50) sized 40x20 and pointing
    // right has its tip at (139, 59), so the walk tries x = 140 to 199.
    const QPoint tip = step.x() < 0   ? QPoint(a.hand.left(), a.hand.center().y())
                       : step.y() > 0 ? QPoint(a.hand.center().x(), a.hand.bottom())
                                      : QPoint(a.hand.right(), a.hand.center().y());
    QWidget* aimed = nullptr;
    for (int d = 1; d <= kAimReach && !aimed; ++d) {
        const QPoint p = tip + step * d;
        if (!screen->rect().contains(p)) break;
        QWidget* w = NamedWidgetAt(screen, p);
        if (!w) continue;
        // What the pointer itself stands on (a field of the map under its tip) is not what it aims at,
        // unless that is its own target, which it then covers.
        if (w->objectName() != QString::fromStdString(a.target) && InScreen(screen, w).contains(tip)) continue;
        // A panel ends the search at once, even if a control lies behind it within reach.
        if (IsTutorialPanel(w)) {
            a.problem = "the arrow aims at the tutorial's own panel";
            return a;
        }
        aimed = w;
        a.aim = p;
    }
    QWidget* target = Shown(screen, a.target);
    if (!target) {
        a.problem = "the pointer names " + a.target + ", which the screen does not show";
        return a;
    }
    if (!aimed) {
        a.problem = "the arrow aims at nothing";
        return a;
    }
    a.control = Name(aimed);
    // Compares places, not widgets: another widget lying over the target passes here and is judged
    // next.
    if (!InScreen(screen, target).contains(a.aim)) {
        a.problem = "the arrow aims at " + a.control + ", not at " + a.target;
        return a;
    }
    // A picture drawn over the target hides it (an army on its castle); a click area over it does not.
    const auto* picture = qobject_cast<const QLabel*>(aimed);
    if (aimed != target && !target->isAncestorOf(aimed) && picture && !picture->pixmap().isNull()) {
        a.problem = "the arrow aims at " + a.control + ", which hides " + a.target;
        return a;
    }
    a.explained = InScreen(screen, aimed);
    // On a large control, a hand or panel over a distant part does no harm, so only the part near
    // the aim must stay free.
    if (a.explained.width() > kLargeControl || a.explained.height() > kLargeControl) {
        // The part in front of the arrow's tip.
        QRect around(0, 0, kAimSurroundings, kAimSurroundings);
        // Pointing right with the aim at x = 140, the centre moves to 180 and the square spans x =
        // 141 to 220; the intersection then keeps it within the control.
        around.moveCenter(a.aim + step * (kAimSurroundings / 2));
        a.explained &= around;
    }
    if (!screen->rect().contains(a.hand)) {
        a.problem = "the pointer sticks out of the screen";
        return a;
    }
    // Possible because the walk accepts the pointer's own target even when it lies under the tip.
    if (a.hand.intersects(a.explained)) {
        a.problem = "the pointer covers " + a.control;
        return a;
    }
    for (QWidget* panel : screen->findChildren<QWidget*>()) {
        if (!panel->isVisible() || !panel->objectName().startsWith(QLatin1String("TutorialPanel"))) continue;
        const QRect at = InScreen(screen, panel);
        if (at.intersects(a.explained)) {
            a.problem = Name(panel) + " covers " + a.control;
            return a;
        }
        if (at.intersects(a.hand)) {
            a.problem = "the pointer covers " + Name(panel);
            return a;
        }
    }
    return a;
}

}  // namespace varnholt::testing
