// Hostile pages in the web panels: the page is rebuilt within a nesting depth
// and an element count before it is laid out, and the decoded pictures of a
// page stay within their budget. Pages come from a server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QThread>
#include <cstdio>
#include <functional>

#include "platform/qt/bounded_html.h"
#include "platform/qt/web_panel.h"

namespace {

TEST(BoundedHtml, KeepsThePageWithinItsLimits) {
  struct Case {
    const char* in;
    const char* out;
    int depth = 8;
  };
  const Case cases[] = {
      {"<b>a<i>b</i></b>", "<b>a<i>b</i></b>"},
      // Depth 2: the third element is dropped, its text stays.
      {"<div><div><div>x</div></div></div>", "<div><div>x</div></div>", 2},
      {"<p>a<p>b", "<p>a</p><p>b</p>"},
      {"<table><tr><td>1<td>2<tr><td>3</table>", "<table><tr><td>1</td><td>2</td></tr><tr><td>3</td></tr></table>"},
      {"<table><tr><td><b>1<td>2</table>", "<table><tr><td><b>1</b></td><td>2</td></tr></table>"},
      {"<ul><li>a<li>b</ul>", "<ul><li>a</li><li>b</li></ul>"},
      {"a</div>b</td>", "ab"},
      {"<!DOCTYPE html><!-- x <b> --><b>t</b>", "<b>t</b>"},
      {"<script>while(1){}</script><style>p{}</style>s", "<style>p{}</style>s"},
      {"<img src=\"a>b.png\"><br>x", "<img src=\"a>b.png\"><br>x"},
      {"1 < 2 <b", "1 &lt; 2 "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BoundedHtml(QString::fromUtf8(c.in), {c.depth, 100}).toStdString(), c.out) << c.in;
  // The element count: 3 of 5 kept.
  EXPECT_EQ(BoundedHtml(QStringLiteral("<b>1</b><b>2</b><b>3</b><b>4</b><b>5</b>"), {8, 3}),
            QStringLiteral("<b>1</b><b>2</b><b>3</b>45"));
}

// Answers each request with what answer() gives for its path.
class LocalServer {
 public:
  LocalServer() {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          QByteArray request = socket->readAll();
          QByteArray path = request.left(request.indexOf("\r\n")).split(' ').value(1);
          socket->write(answer(path));
          socket->disconnectFromHost();
        });
      }
    });
  }
  bool Listen() { return server_.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0); }
  QString Address(const char* path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QString::fromLatin1(path));
  }
  static QByteArray Reply(const QByteArray& type, const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: " + type +
           "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
  }
  std::function<QByteArray(const QByteArray&)> answer;

 private:
  QTcpServer server_;
};

// Tables nested inside the document's frames: the deepest chain.
int TableDepth(QTextFrame* frame) {
  int deepest = 0;
  for (QTextFrame* child : frame->childFrames()) {
    int d = TableDepth(child) + (qobject_cast<QTextTable*>(child) != nullptr ? 1 : 0);
    if (d > deepest) deepest = d;
  }
  return deepest;
}

bool Load(WebPanel* panel, const QString& address, qint64* elapsedMs) {
  QElapsedTimer clock;
  clock.start();
  if (!panel->Navigate(address)) return false;
  while (panel->Busy() && clock.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(1);
  }
  *elapsedMs = clock.elapsed();
  return !panel->Busy();
}

TEST(WebPanelBounds, TablesNestedDeepRenderAtOnceAsABoundedPage) {
  LocalServer server;
  ASSERT_TRUE(server.Listen());
  for (int levels : {40, 2000}) {
    QByteArray page = "<html><head><title>CM</title></head><body>";
    for (int i = 0; i < levels; ++i) page += "<table><tr><td>";
    page += "news";
    page += "</body></html>";
    server.answer = [&](const QByteArray&) { return LocalServer::Reply("text/html; charset=utf-8", page); };
    WebPanel panel(nullptr);
    panel.resize(300, 400);
    qint64 ms = 0;
    ASSERT_TRUE(Load(&panel, server.Address("/Harmodan/cmw.cgi?ver=105"), &ms)) << levels;
    EXPECT_EQ(panel.Title(), QStringLiteral("CM")) << levels;
    EXPECT_TRUE(panel.toPlainText().contains(QStringLiteral("news"))) << levels;
    // Depth 8 holds two whole levels of table, row and cell, and a third table.
    EXPECT_LE(TableDepth(panel.document()->rootFrame()), 3) << levels;
    std::printf("web panel: %d nested tables (%lld bytes) fetched, rebuilt and laid out in %lld ms\n", levels,
                static_cast<long long>(page.size()), static_cast<long long>(ms));
  }
}

TEST(WebPanelBounds, DecodedPicturesOfAPageStayWithinTheirBudget) {
  LocalServer server;
  ASSERT_TRUE(server.Listen());
  QByteArray png;
  {
    QImage image(1000, 1000, QImage::Format_RGB32);  // 4 MB decoded
    image.fill(Qt::blue);
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
  }
  server.answer = [&](const QByteArray& path) {
    if (path.endsWith(".png")) return LocalServer::Reply("image/png", png);
    return LocalServer::Reply("text/html",
                              "<html><head><title>CM</title></head><body><img src=\"1.png\"><img src=\"2.png\">"
                              "<img src=\"3.png\"><img src=\"4.png\"></body></html>");
  };
  WebPanel panel(nullptr);
  qint64 ms = 0;
  ASSERT_TRUE(Load(&panel, server.Address("/Harmodan/cmw.cgi"), &ms));
  // The pictures arrive after the page.
  QElapsedTimer clock;
  clock.start();
  int decoded = 0;
  while (clock.elapsed() < 3000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(5);
    decoded = 0;
    for (const char* name : {"1.png", "2.png", "3.png", "4.png"}) {
      QVariant v = panel.document()->resource(QTextDocument::ImageResource,
                                              QUrl(server.Address("/Harmodan/") + QString::fromLatin1(name)));
      if (v.isValid() && !v.value<QImage>().isNull()) ++decoded;
    }
  }
  EXPECT_EQ(decoded, 2) << "two pictures of 4 MB fill the budget of 8 MB";
}

}  // namespace
