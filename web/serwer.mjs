// Serves the one-file page on this machine only, as a school's web server would serve it:
//
//   node web/serwer.mjs [PAGE.html] [PORT]      (build-web/kinemol.html and 8000 unless given)
//
// The page is read again for every request, so a rebuilt page shows on a reload. Nothing but the
// page is served: every other path is 404. Tests import serwuj() and serve on a free port.
import { readFile } from "node:fs/promises";
import http from "node:http";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const kAdresy = new Set(["/", "/kinemol.html"]);

// Starts serving plik on 127.0.0.1 at port (0: any free one); resolves to the server and the
// page's address once it listens.
export function serwuj(plik, port = 0) {
  const serwer = http.createServer(async (zadanie, odpowiedz) => {
    const sciezka = new URL(zadanie.url, "http://localhost").pathname;
    if (!["GET", "HEAD"].includes(zadanie.method) || !kAdresy.has(sciezka)) {
      odpowiedz.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("404\n");
      return;
    }
    try {
      const strona = await readFile(plik);
      odpowiedz.writeHead(200, {
        "Content-Type": "text/html; charset=utf-8",
        "Content-Length": strona.length,
        "Cache-Control": "no-store",
        "X-Content-Type-Options": "nosniff",
      });
      odpowiedz.end(zadanie.method === "HEAD" ? undefined : strona);
    } catch (e) {
      odpowiedz.writeHead(500, { "Content-Type": "text/plain; charset=utf-8" }).end(`${e.message}\n`);
    }
  });
  return new Promise((gotowy, blad) => {
    serwer.once("error", blad);
    serwer.listen(port, "127.0.0.1", () => {
      gotowy({ serwer, adres: `http://127.0.0.1:${serwer.address().port}/` });
    });
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  const korzen = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
  const plik = path.resolve(process.argv[2] ?? path.join(korzen, "build-web", "kinemol.html"));
  const port = Number(process.argv[3] ?? 8000);
  try {
    const { adres } = await serwuj(plik, port);
    console.log(`Serving ${plik} at ${adres} (Ctrl+C stops)`);
  } catch (e) {
    console.error(`serwer: cannot serve on port ${port}: ${e.message}`);
    process.exit(1);
  }
}
