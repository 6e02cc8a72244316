#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/application.h"
#include "app/paint_box.h"
#include "app/vector_combo.h"
#include "form/plot_state.h"
#include "numeric/random.h"
#include "tests/app/form_fixture.h"
#include "tiling/tile_plot.h"

namespace rombalux {
namespace {

// With random phases every plot draws one value per vector, so the generator's
// state counts the plots.
class RepaintTest : public FormTest {
protected:
    RepaintTest() {
        Click(form.chkPhases);
        Settle();
    }

    // Line 1 with a length out of range.
    void MakeStarInvalid() {
        Pick(1);
        TypeOver(form.cmbVectors, QStringLiteral("1; 9; 0; 0.1"));
        Leave();
    }
};

TEST_F(RepaintTest, AButtonsPlotIsShownAsDrawnAndEveryLaterPaintPlotsAgain) {
    const std::uint32_t before = RandomState;
    Click(form.btnPlotT);
    Settle();
    EXPECT_EQ(RandomState, Advanced(before, 5));

    const Real6 firstPhase = plotState.VecPhase[1];
    form.Pct->repaint();
    EXPECT_EQ(RandomState, Advanced(before, 10));
    EXPECT_NE(static_cast<Extended>(plotState.VecPhase[1]), static_cast<Extended>(firstPhase));
}

TEST_F(RepaintTest, GainingOrLosingActivationDoesNotPlotAgain) {
    // A desktop theme whose inactive windows look different.
    QPalette themed = QApplication::palette();
    themed.setColor(QPalette::Inactive, QPalette::Window, Qt::darkGray);
    QApplication::setPalette(themed);
    InitialiseApplication(*qApp);
    Settle();
    const std::uint32_t before = RandomState;

    form.menuInfo->trigger();  // the About dialog takes the activation, then gives it back
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Settle();

    EXPECT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(RandomState, before);
}

TEST_F(RepaintTest, AnInvalidStarMetInAPaintIsReportedOnce) {
    MakeStarInvalid();
    std::uint32_t stateWhileOpen = 0;
    boxes.whileOpen = [&](QWidget&) {
        const std::uint32_t before = RandomState;
        form.Pct->repaint();  // shows the picture as it stands
        stateWhileOpen = RandomState - before;
    };

    form.Pct->repaint();
    Settle();
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, QString::fromLatin1(kTileSillyMessage));
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes.seen[0].title, QStringLiteral("Rombalux"));
    EXPECT_EQ(stateWhileOpen, 0u);

    const std::uint32_t before = RandomState;
    form.Pct->repaint();  // as when closing the box uncovers the paint box
    Settle();
    EXPECT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(RandomState, Advanced(before, 5));  // it still plots, without telling again

    Click(form.chkCenter);  // the user acts on the window again
    form.Pct->repaint();
    Settle();
    EXPECT_EQ(boxes.seen.size(), 2u);
}

TEST_F(RepaintTest, AFaultInAPaintIsReportedOnceInTheErrorBox) {
    TypeOver(form.edtScale, QStringLiteral("1e39"));

    form.Pct->repaint();
    form.Pct->repaint();
    Settle();

    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
}

TEST_F(RepaintTest, ThePaintAfterAButtonsReportDoesNotReportAgain) {
    MakeStarInvalid();
    Click(form.btnPlotT);
    ASSERT_EQ(boxes.seen.size(), 1u);

    form.Pct->repaint();
    Settle();

    EXPECT_EQ(boxes.seen.size(), 1u);
}

TEST_F(RepaintTest, AfterAResizeThePlotIsCentredInTheNewArea) {
    for (QPushButton* plot : {form.btnPlotT, form.btnPlotG}) {
        SCOPED_TRACE(plot->text().toStdString());
        Click(plot);
        const QSize size = form.size() + QSize(101, 53);
        form.resize(size);
        Settle();
        EXPECT_EQ(form.Pct->canvas().Width(), form.Pct->width());
        EXPECT_EQ(form.Pct->canvas().Height(), form.Pct->height());
        EXPECT_EQ(plotState.CenterX, form.Pct->width() / 2);
        EXPECT_EQ(plotState.CenterY, form.Pct->height() / 2);
    }
}

}  // namespace
}  // namespace rombalux
