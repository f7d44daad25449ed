/*
 * Shows the session's findings as a heading with counts and a list with errors first, refreshed at
 * each change of the session. Row n of the list belongs to entry n of the stored findings, and a
 * click relies on that to report the right one.
 */
#include "editor/screens/problem_list.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/screens/editor_look.h"
#include "kit/look.h"

namespace varnholt::editor {
namespace {

QIcon Bullet(const QColor& colour) {
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(colour);
    // The circle leaves 1.5 pixels on each side, 1.5 + 11 + 1.5 = 14, so its outline is not cut
    // off.
    p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    return QIcon(pixmap);
}

}  // namespace

ProblemList::ProblemList(EditorSession& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      errorIcon_(Bullet(QColor(210, 40, 30))),
      warningIcon_(Bullet(QColor(230, 170, 40))) {
    setObjectName(QStringLiteral("ProblemList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    heading_ = Caption(QString(), 14, this, true);
    heading_->setObjectName(QStringLiteral("CheckHeading"));
    column->addWidget(heading_);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Problems"));
    list_->setWordWrap(true);
    list_->setCursor(Qt::PointingHandCursor);
    column->addWidget(list_, 1);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        if (row >= 0 && row < static_cast<int>(shown_.size())) emit Picked(shown_[static_cast<std::size_t>(row)]);
    });
    connect(&session_, &EditorSession::Changed, this, &ProblemList::Refresh);
    // Comes last, since it needs the heading, the list and the icons.
    Refresh();
}

void ProblemList::Refresh() {
    std::vector<scenario::Finding> findings = session_.findings();
    // Stable, so errors and warnings each keep their order: warning A, error B, warning C, error D
    // become B, D, A, C.
    std::stable_partition(findings.begin(), findings.end(), [](const scenario::Finding& f) { return f.error; });
    const int errors = session_.ErrorCount();
    const int warnings = static_cast<int>(findings.size()) - errors;
    if (findings.empty()) heading_->setText(QStringLiteral("Check: no problems. The scenario is ready to play."));
    else
        heading_->setText(QStringLiteral("Check: %1 error%2, %3 warning%4 (click one to see where)")
                              .arg(errors)
                              .arg(errors == 1 ? "" : "s")
                              .arg(warnings)
                              .arg(warnings == 1 ? "" : "s"));
    // Sizes are compared first because std::equal would read past the end of a shorter shown_.
    const bool same = findings.size() == shown_.size() &&
                      std::equal(findings.begin(), findings.end(), shown_.begin(), [](const auto& a, const auto& b) {
                          // Positions are not compared, as they do not appear in the rows.
                          return a.error == b.error && a.message == b.message;
                      });
    // Stored even when the rows stay, so that a click reports the finding's present field and not
    // an older one.
    shown_ = std::move(findings);
    if (same) return;  // keeps the list's scroll position while the author paints
    list_->clear();
    for (const scenario::Finding& f : shown_) {
        QString text = QString::fromStdString(f.message);
        if (!text.isEmpty()) text[0] = text[0].toUpper();
        // Giving the list as parent appends the row, which keeps rows and shown_ in step.
        auto* item = new QListWidgetItem(f.error ? errorIcon_ : warningIcon_, text, list_);
        item->setForeground(f.error ? QColor(255, 200, 190) : QColor(240, 225, 180));
    }
}

}  // namespace varnholt::editor
