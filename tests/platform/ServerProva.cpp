#include "platform/ServerProva.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <sys/socket.h>
#include <stdexcept>

namespace tlx::prova {

namespace {

// For 127.0.0.1, valid from 2000 to 2100, its own authority: made for these tests and nothing else.
constexpr char CERTIFICATO[] = R"(-----BEGIN CERTIFICATE-----
MIIBaDCCAQ+gAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABBanpQVTmJpFLAbU
TjKtlyYpqbm0cRklZxJQ4yXMD33m16QGElrR+sVB1iH3Agj/sK7j5Xc5r4b2+9dF
/0jW1UCjUDBOMA8GA1UdEQQIMAaHBH8AAAEwDwYDVR0TAQH/BAUwAwEB/zALBgNV
HQ8EBAMCAoQwHQYDVR0OBBYEFK79fUoRH5IdDjg8KLjkxMO0iMngMAoGCCqGSM49
BAMCA0cAMEQCIFNLt2VjWawReo570qa6BXXdj+uqbCLc71Gj9mnTT9TOAiBY84Bt
ISHATu+qrQU7YzIL0xBRNaGZk8dS3aur1tIf1w==
-----END CERTIFICATE-----
)";
constexpr char CHIAVE[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgeRndt5HQLF16btlc
OEMG6JrLn5NKFelfhOEENTVKoSqhRANCAAQWp6UFU5iaRSwG1E4yrZcmKam5tHEZ
JWcSUOMlzA995tekBhJa0frFQdYh9wII/7Cu4+V3Oa+G9vvXRf9I1tVA
-----END PRIVATE KEY-----
)";

QTcpServer* NuovoServer(ServerProva::Protocollo protocollo, QObject* genitore) {
  if (protocollo == ServerProva::Protocollo::Http) return new QTcpServer(genitore);
  QSslConfiguration configurazione = QSslConfiguration::defaultConfiguration();
  configurazione.setLocalCertificate(QSslCertificate(CERTIFICATO));
  configurazione.setPrivateKey(QSslKey(CHIAVE, QSsl::Ec));
  auto* server = new QSslServer(genitore);
  server->setSslConfiguration(configurazione);
  return server;
}

}  // namespace

QByteArray ServerProva::Certificato() { return CERTIFICATO; }

ServerProva::ServerProva(Protocollo protocollo)
    : server_(NuovoServer(protocollo, this)), schema_(protocollo == Protocollo::Https ? "https" : "http") {
  if (!server_->listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("the test server can't listen");
  // Over TLS a connection is pending once its handshake is over.
  connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
    while (QTcpSocket* connessione = server_->nextPendingConnection()) {
      connessione->setParent(this);
      connect(connessione, &QTcpSocket::readyRead, this, [this, connessione] { LeggiRichiesta(connessione); });
      connect(connessione, &QTcpSocket::disconnected, connessione, &QObject::deleteLater);
    }
  });
}

QString ServerProva::Indirizzo() const { return QStringLiteral("%1://127.0.0.1:%2").arg(schema_).arg(server_->serverPort()); }

void ServerProva::LeggiRichiesta(QTcpSocket* connessione) {
  // The request's head stays in the socket until it is complete.
  const QByteArray letto = connessione->peek(connessione->bytesAvailable());
  const qsizetype fine = letto.indexOf("\r\n\r\n");
  if (fine < 0) return;
  connessione->read(fine + 4);
  const QList<QByteArray> righe = letto.left(fine).split('\n');
  const QList<QByteArray> prima = righe.front().trimmed().split(' ');
  if (prima.size() != 3) return connessione->disconnectFromHost();
  RichiestaRicevuta richiesta{prima[1], {}};
  for (const QByteArray& riga : righe.mid(1)) {
    const qsizetype duepunti = riga.indexOf(':');
    if (duepunti > 0)
      richiesta.intestazioni.insert(riga.left(duepunti).trimmed().toLower(), riga.mid(duepunti + 1).trimmed());
  }
  ricevute_.append(richiesta);
  Servi(connessione, risposte_.value(richiesta.percorso, RispostaProva{404, "Not Found"}));
}

namespace {

QByteArray Chunk(const QByteArray& dati) { return QByteArray::number(dati.size(), 16) + "\r\n" + dati + "\r\n"; }

}  // namespace

void ServerProva::Servi(QTcpSocket* connessione, const RispostaProva& r) {
  using Modo = RispostaProva::Modo;
  if (r.modo == Modo::Muta) return;
  if (r.modo == Modo::Intera && r.pausa.count() > 0) {
    RispostaProva subito = r;
    subito.pausa = {};
    return QTimer::singleShot(r.pausa, connessione, [=, this] { Servi(connessione, subito); });
  }
  QByteArray testa = "HTTP/1.1 " + QByteArray::number(r.stato) + " Prova\r\nContent-Type: text/plain\r\n" + r.intestazioni;
  if (r.modo == Modo::Chunk || r.modo == Modo::ChunkRotto || r.modo == Modo::ChunkInfinito)
    testa += "Transfer-Encoding: chunked\r\n";
  else if (r.modo != Modo::SenzaLunghezza)
    testa += "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\n";
  connessione->write(testa + "Connection: close\r\n\r\n");
  const QByteArray meta = r.corpo.left(r.corpo.size() / 2);
  switch (r.modo) {
    case Modo::Lenta: return InviaLentamente(connessione, r.corpo, (r.corpo.size() + r.pezzi - 1) / r.pezzi, r.pausa);
    case Modo::ChunkInfinito: return InviaSenzaFine(connessione, Chunk(r.corpo));
    case Modo::Azzerata: {
      connessione->write(meta);
      connessione->flush();
      // No lingering: closing now sends a reset, not an orderly end.
      const linger subito{1, 0};
      setsockopt(static_cast<int>(connessione->socketDescriptor()), SOL_SOCKET, SO_LINGER, &subito, sizeof subito);
      return connessione->abort();
    }
    case Modo::Troncata: connessione->write(meta); break;
    case Modo::Chunk: connessione->write(Chunk(r.corpo) + "0\r\n\r\n"); break;
    case Modo::ChunkRotto: connessione->write(Chunk(meta) + "zz\r\n" + r.corpo.mid(meta.size())); break;
    default: connessione->write(r.corpo);
  }
  connessione->disconnectFromHost();
}

void ServerProva::InviaSenzaFine(QTcpSocket* connessione, const QByteArray& chunk) {
  // A little ahead of the reader, never more.
  const auto Riempi = [connessione, chunk] {
    while (connessione->state() == QAbstractSocket::ConnectedState && connessione->bytesToWrite() < 1024 * 1024)
      connessione->write(chunk);
  };
  connect(connessione, &QTcpSocket::bytesWritten, connessione, Riempi);
  Riempi();
}

void ServerProva::InviaLentamente(QTcpSocket* connessione, QByteArray resto, qsizetype pezzo,
                                  std::chrono::milliseconds pausa) {
  if (resto.isEmpty()) return connessione->disconnectFromHost();
  QTimer::singleShot(pausa, connessione, [=, this] {
    connessione->write(resto.left(pezzo));
    InviaLentamente(connessione, resto.mid(pezzo), pezzo, pausa);
  });
}

}  // namespace tlx::prova
