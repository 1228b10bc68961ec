#include "table/title_bar.h"

#include "actions/exit_button.h"
#include "app/client.h"

namespace quillon {
namespace {

constexpr std::size_t kNormal = 1;
constexpr std::size_t kMouseOver = 2;
constexpr std::size_t kPressed = 3;

ControlArray<MainForm::kTitleButtonStates>& Pictures(Client& client, TitleButton button) {
    MainForm& form = client.scene.mainForm;
    return button == TitleButton::Close ? form.ImgClose : form.ImgMin;
}

void Show(Client& client, TitleButton button, std::size_t state) {
    auto& pictures = Pictures(client, button);
    pictures[0].setPicture(pictures[state].picture());
}

} // namespace

void TitleButtonMouseMove(Client& client, TitleButton button) {
    if (!client.table.TitleButtonsNormal)
        return;
    Show(client, button, kMouseOver);
    client.table.TitleButtonsNormal = false;
}

void TitleButtonDown(Client& client, TitleButton button) {
    Show(client, button, kPressed);
}

void TitleButtonUp(Client& client, TitleButton button) {
    Show(client, button, kMouseOver);
}

void TitleAreaMouseMove(Client& client) {
    if (client.table.TitleButtonsNormal)
        return;
    client.table.TitleButtonsNormal = true;
    Show(client, TitleButton::Close, kNormal);
    Show(client, TitleButton::Minimise, kNormal);
}

void TitleButtonClick(Client& client, TitleButton button) {
    if (button == TitleButton::Close)
        ExitButtonClick(client);
    else
        client.scene.mainForm.setWindowState(WindowState::Minimised);
}

void StartMainWindowDrag(Client& client) {
    client.scene.Talk.setVisible(false);
    client.scene.huifu.setVisible(false);
}

void DragMainWindow(Client& client, int dx, int dy) {
    MainForm& form = client.scene.mainForm;
    form.setGeometry(form.left() + dx, form.top() + dy, form.width(), form.height());
}

void TitleBarPress(Client& client, const std::string& controlName) {
    MainForm& form = client.scene.mainForm;
    if (controlName == form.LbMove.name())
        StartMainWindowDrag(client);
    else if (controlName == form.ImgClose[0].name())
        TitleButtonClick(client, TitleButton::Close);
    else if (controlName == form.ImgMin[0].name())
        TitleButtonClick(client, TitleButton::Minimise);
}

} // namespace quillon
