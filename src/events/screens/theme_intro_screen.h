#pragma once
// ThemeIntroScreen: the rules of the scenario's theme, shown when a new game starts. The rules text and the
// winning condition on the left, up to three pictures in ornamented frames on the right.

#include "context/theme_display_view.h"
#include "kit/screen_base.h"

#include <QLabel>
#include <array>

namespace varnholt::ui {

class ThemeIntroScreen : public ScreenBase {
    Q_OBJECT
public:
    ThemeIntroScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

    QString rulesText() const { return rules_->text(); }
    QString winningText() const { return winning_->text(); }
    QLabel* frame(int index) const { return frames_[static_cast<std::size_t>(index)]; }

protected:
    void OnOpening() override;

private:
    void Fill();

    QLabel* rules_ = nullptr;
    QLabel* winning_ = nullptr;
    std::array<QLabel*, kThemeIntroFrames> frames_{};
    std::array<std::array<QLabel*, 4>, kThemeIntroFrames> ornaments_{};  // the corners of each frame
};

}  // namespace varnholt::ui
