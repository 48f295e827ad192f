// The main window. A user event enters through a control of controls/, whose
// dispatch runs the TForm1 handler wired to it; the handler reads the panel's
// fields, converts them with numbers/, asks calc/ for the figures and writes
// them back through the controls, whose change handlers run synchronously.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <memory>

#include "calc/mortar.h"

namespace kladomer {

namespace Ui {
class TForm1;
}
class Edit;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's smallest outer size; FormResize enforces it.
    static constexpr int kMinWidth = 1236;
    static constexpr int kMinHeight = 780;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Start-up and the shell (unit1.cpp, layout.cpp).
    void FormCreate();
    void FormResize();
    void Vybor();
    void BitBtn2Click();
    void SpeedButton1Click();
    void Panel5Click();
    void BitBtn12Click();
    void Image2Click();
    void wireShell();
    void setOuterSize(int width, int height);

    // ---- Mortar and concrete panel (Panel1, mortar.cpp) ----
public:
    // What the mortar panel keeps between its events.
    struct MortarState {
        // The quantity field whose text changed last, the source of the next
        // calculation: 1 cement, 2 sand, 3 gravel, 4 mix; 0 none.
        int sourceField = 0;
        std::int32_t sandPerCement = 0;
        ConcreteShares shares{};
    };
    const MortarState& mortarState() const { return mortar_; }

private:
    void wireMortarPanel();
    void RadioButton4Click();
    void ComboBox4Click();
    void ComboBox5Click();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit3Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void Vvod();
    void Beton();
    Edit* mortarField(int number) const;
    void mortarFieldChanged(int number);
    void clearMortarFields();
    void mortarListPicked(bool otherListChosen);

    MortarState mortar_;
    // ---- end of the mortar panel ----

    // Brickwork panel (Panel3, brickwork.cpp).
    void RadioButton1Click();

    // Foundation panel (Panel2, foundation.cpp).
    void RadioButton3Click();

    // Lumber panel (Panel4, lumber.cpp).
    void RadioButton2Click();

    std::unique_ptr<Ui::TForm1> ui;
};

}  // namespace kladomer
