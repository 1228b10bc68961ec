/*
 * Builds the seat form, fills it from the saved settings, listens for the client's codes and
 * starts the client with the launch line built from the form. When no client runs, seat launches
 * one through StartWithLaunchLine; when one already runs, it sends the start-table code instead.
 * onCode logs every incoming code and restores or minimises the window for two of them. Settings
 * are saved on each launch and on close, without the passwords. The destructor stops a client that
 * is still running.
 */
#include "lobby_window.h"

#include "launch_pipe.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTime>
#include <QVBoxLayout>

namespace corvane {
namespace {

constexpr const char* kTitle = "Corvane";
// These codes travel both ways through LobbyServer; Meaning gives each one its log text.
constexpr std::uint32_t kStartTable = 22;
constexpr std::uint32_t kConnected = 771;
constexpr std::uint32_t kIdle = 1024;
constexpr std::uint32_t kHandInProgress = 1125;
constexpr std::uint32_t kLoginPending = 1126;
constexpr std::uint32_t kDealt = 1127;
constexpr std::uint32_t kRestore = 61728;
constexpr std::uint32_t kMinimise = 61472;
// How long the destructor lets terminate work before it falls back to kill.
constexpr int kClientExitWaitMs = 3000;

// An unknown code still gets a generic label, so it is logged rather than dropped.
QString Meaning(std::uint32_t code) {
    switch (code) {
    case kStartTable:
        return "客户端正在连接服务器";
    case kConnected:
        return "客户端已连接并登录";
    case kIdle:
        return "客户端空闲，已离开桌子";
    case kHandInProgress:
        return "游戏正在进行";
    case kLoginPending:
        return "正在登录";
    case kDealt:
        return "已发牌";
    case kRestore:
        return "恢复大厅窗口";
    case kMinimise:
        return "最小化大厅窗口";
    default:
        return "未知代码";
    }
}

QSpinBox* PortBox(int value) {
    auto* box = new QSpinBox;
    // The range keeps port 0 out, and QSpinBox clamps any value set outside it.
    box->setRange(1, 65535);
    box->setValue(value);
    return box;
}

} // namespace

LobbyWindow::LobbyWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(kTitle);
    build();
    loadSettings();
    // The result is kept because seat refuses to launch a client while the lobby is not listening.
    m_listening = m_server.listen(kTitle);
    log(m_listening ? "大厅已就绪" : "大厅无法监听: " + m_server.errorString());
    connect(&m_server, &LobbyServer::codeReceived, this, &LobbyWindow::onCode);
    // The application quits with the client only after setQuitWithClient(true); otherwise the
    // lobby stays open.
    connect(&m_client, &QProcess::finished, this, [this] {
        log("客户端已退出");
        if (m_quitWithClient)
            QCoreApplication::quit();
    });
}

LobbyWindow::~LobbyWindow() {
    // Asks the client to terminate, waits up to kClientExitWaitMs, then kills it and waits again
    // with QProcess's default timeout.
    if (m_client.state() != QProcess::NotRunning) {
        m_client.terminate();
        if (!m_client.waitForFinished(kClientExitWaitMs))
            m_client.kill();
        m_client.waitForFinished();
    }
}

void LobbyWindow::build() {
    m_account = new QLineEdit;
    m_password = new QLineEdit;
    m_password->setEchoMode(QLineEdit::Password);
    m_serverHost = new QLineEdit("127.0.0.1");
    m_serverPort = PortBox(5000);
    m_tableText = new QLineEdit("第1桌");
    m_proxyType = new QComboBox;
    // Index 0 means a direct connection and index 1 means SOCKS5; request and setRequest map index
    // 1 to useProxy.
    m_proxyType->addItems({"直接连接", "SOCKS5 代理"});
    m_proxyHost = new QLineEdit;
    m_proxyPort = PortBox(1080);
    m_proxyUser = new QLineEdit;
    m_proxyPassword = new QLineEdit;
    m_proxyPassword->setEchoMode(QLineEdit::Password);
    m_customLobby = new QCheckBox("自定义大厅");
    m_lobbyTitle = new QLineEdit;
    m_windowCaption = new QLineEdit;
    m_props = new QCheckBox("启用道具");
    m_props->setChecked(true);
    m_log = new QListWidget;

    auto* form = new QFormLayout;
    form->addRow("账号", m_account);
    form->addRow("密码", m_password);
    form->addRow("服务器", m_serverHost);
    form->addRow("端口", m_serverPort);
    form->addRow("桌子", m_tableText);
    form->addRow("连接方式", m_proxyType);
    form->addRow("代理地址", m_proxyHost);
    form->addRow("代理端口", m_proxyPort);
    form->addRow("代理用户", m_proxyUser);
    form->addRow("代理密码", m_proxyPassword);
    form->addRow(m_customLobby);
    form->addRow("大厅标题", m_lobbyTitle);
    form->addRow("窗口标题", m_windowCaption);
    form->addRow(m_props);

    auto* buttons = new QHBoxLayout;
    // Each action is connected with the window as context, so the connection ends when the window
    // is destroyed.
    const auto addButton = [&](const QString& text, auto action) {
        auto* button = new QPushButton(text);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    };
    addButton("入座", [this] { seat(); });
    // These buttons send codes straight to the connected clients; with no client connected,
    // nothing is sent.
    addButton("询问状态", [this] { m_server.send(kHandInProgress); });
    addButton("登录检查", [this] { m_server.send(kConnected); });
    addButton("离开桌子", [this] { m_server.send(kIdle); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_log);
}

void LobbyWindow::setRequest(const SeatRequest& r) {
    m_account->setText(r.account);
    m_password->setText(r.password);
    m_serverHost->setText(r.serverHost);
    m_serverPort->setValue(r.serverPort);
    m_tableText->setText(r.tableText);
    m_proxyType->setCurrentIndex(r.useProxy ? 1 : 0);
    m_proxyHost->setText(r.proxyHost);
    m_proxyPort->setValue(r.proxyPort);
    m_proxyUser->setText(r.proxyUser);
    m_proxyPassword->setText(r.proxyPassword);
    m_customLobby->setChecked(r.customLobby);
    m_lobbyTitle->setText(r.lobbyTitle);
    m_windowCaption->setText(r.windowCaption);
    m_props->setChecked(r.props);
}

SeatRequest LobbyWindow::request() const {
    // Aggregate initialisation follows SeatRequest's declaration order, so reordering the struct's
    // members would silently put values into the wrong fields.
    return {m_account->text(),       m_password->text(),         m_serverHost->text(),
            m_serverPort->value(),   m_tableText->text(),        m_proxyType->currentIndex() == 1,
            m_proxyHost->text(),     m_proxyPort->value(),       m_proxyUser->text(),
            m_proxyPassword->text(), m_customLobby->isChecked(), m_lobbyTitle->text(),
            m_windowCaption->text(), m_props->isChecked()};
}

void LobbyWindow::seat() {
    // A second seat while the client runs is passed on as a code, and no new process starts.
    if (m_client.state() != QProcess::NotRunning) {
        log("开始下一次入座");
        m_server.send(kStartTable);
        return;
    }
    // A lobby that cannot listen could not be found by its client, and a squatter in its place
    // would take the client's codes.
    if (!m_listening) {
        log("大厅无法监听，不能启动客户端");
        return;
    }
    // The line is built before anything is saved, so a request rejected for a "$" leaves the
    // stored settings untouched.
    const QString line = LaunchLine(request());
    if (line.isEmpty()) {
        log("字段中不能含有 \"$\"");
        return;
    }
    saveSettings();
    const QString program =
        qEnvironmentVariable("QUILLON_CLIENT", QCoreApplication::applicationDirPath() + "/quillon");
    // The client's stdout and stderr go straight to the lobby's own.
    m_client.setProcessChannelMode(QProcess::ForwardedChannels);
    QString error;
    // `error` is read only when the start failed, because StartWithLaunchLine fills it only then.
    log(StartWithLaunchLine(m_client, program, line, error) ? "客户端已启动"
                                                            : "无法启动客户端: " + error);
}

void LobbyWindow::onCode(std::uint32_t code) {
    log(QString("收到 %1：%2").arg(code).arg(Meaning(code)));
    // Only the restore and minimise codes change the window; all other codes are only logged.
    if (code == kRestore)
        showNormal();
    else if (code == kMinimise)
        showMinimized();
}

void LobbyWindow::log(const QString& line) {
    const QString stamped = QTime::currentTime().toString("HH:mm:ss ") + line;
    m_log->addItem(stamped);
    // Also for whoever started the lobby from a terminal or a script.
    qInfo().noquote() << stamped;
    m_log->scrollToBottom();
}

// Passwords are never written to the settings file.
void LobbyWindow::loadSettings() {
    const QSettings settings("Quillon", kTitle);
    // Starting from the form's build defaults means any key missing from the file keeps its
    // default. The account falls back to the USER environment variable instead.
    SeatRequest r = request();
    r.account = settings.value("account", qEnvironmentVariable("USER")).toString();
    r.serverHost = settings.value("serverHost", r.serverHost).toString();
    r.serverPort = settings.value("serverPort", r.serverPort).toInt();
    r.tableText = settings.value("tableText", r.tableText).toString();
    r.useProxy = settings.value("useProxy", false).toBool();
    // A missing proxy host, proxy user, lobby title or window caption loads as an empty string.
    r.proxyHost = settings.value("proxyHost").toString();
    r.proxyPort = settings.value("proxyPort", r.proxyPort).toInt();
    r.proxyUser = settings.value("proxyUser").toString();
    r.customLobby = settings.value("customLobby", false).toBool();
    r.lobbyTitle = settings.value("lobbyTitle").toString();
    r.windowCaption = settings.value("windowCaption").toString();
    r.props = settings.value("props", true).toBool();
    setRequest(r);
}

void LobbyWindow::saveSettings() const {
    // The keys must match the ones read in loadSettings, and the password fields are deliberately
    // left out here.
    QSettings settings("Quillon", kTitle);
    const SeatRequest r = request();
    settings.setValue("account", r.account);
    settings.setValue("serverHost", r.serverHost);
    settings.setValue("serverPort", r.serverPort);
    settings.setValue("tableText", r.tableText);
    settings.setValue("useProxy", r.useProxy);
    settings.setValue("proxyHost", r.proxyHost);
    settings.setValue("proxyPort", r.proxyPort);
    settings.setValue("proxyUser", r.proxyUser);
    settings.setValue("customLobby", r.customLobby);
    settings.setValue("lobbyTitle", r.lobbyTitle);
    settings.setValue("windowCaption", r.windowCaption);
    settings.setValue("props", r.props);
}

void LobbyWindow::closeEvent(QCloseEvent* event) {
    saveSettings();
    // The close is always accepted, after the settings are saved.
    event->accept();
}

} // namespace corvane
