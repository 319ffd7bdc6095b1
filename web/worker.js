// A run in a worker of its own, so that the page never waits on it. The module runs with --json;
// the worker splits its standard output into lines, one object each, and hands the page what it
// keeps as it comes: every object but the reports, the first reports up to half the bound, and
// at the end the last reports that fit the other half. The reports in between are only counted.
// A progress message says which report the run has reached.
import { runModule } from "./dsimplex.js";

// The page's bound on what it holds of one run: 32 MB of the program's output.
export const FIRST_BYTES = 16 * 1024 * 1024;
export const LAST_BYTES = 16 * 1024 * 1024;
const PROGRESS_EVERY_MS = 100;
const decoder = new TextDecoder();

// The bytes of one line, joined from the writes it came in.
function joined(parts, size) {
  if (parts.length === 1) return parts[0];
  const all = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    all.set(part, at);
    at += part.byteLength;
  }
  return all;
}

// The object a line holds; a report keeps its text, X, Z and pivot, not its tableau's numbers,
// which the page does not show apart from the text.
function parsed(bytes) {
  const object = JSON.parse(decoder.decode(bytes));
  if (object.type === "report") {
    delete object.matrix;
    delete object.evaluation;
  }
  return object;
}

self.onmessage = async ({ data: { module, args, name, bytes, others = [] } }) => {
  let parts = [];
  let lineSize = 0;
  let firstBytes = 0;
  let firstDone = false;
  let tail = [];
  let tailBytes = 0;
  let omitted = 0;
  let reports = 0;
  let lastProgress = 0;

  const endLine = () => {
    const bytesOfLine = joined(parts, lineSize);
    const report = decoder.decode(bytesOfLine.subarray(0, 48)).startsWith('{"type":"report"');
    const size = lineSize;
    parts = [];
    lineSize = 0;
    if (!report) {
      self.postMessage({ type: "object", object: parsed(bytesOfLine) });
      return;
    }
    reports += 1;
    if (!firstDone && firstBytes + size <= FIRST_BYTES) {
      firstBytes += size;
      self.postMessage({ type: "object", object: parsed(bytesOfLine) });
    } else {
      firstDone = true;
      // The tail holds the last reports within its bound, and always the very last one.
      tail.push(bytesOfLine);
      tailBytes += size;
      while (tail.length > 1 && tailBytes > LAST_BYTES) {
        tailBytes -= tail.shift().byteLength;
        omitted += 1;
      }
    }
    const now = performance.now();
    if (now - lastProgress >= PROGRESS_EVERY_MS) {
      lastProgress = now;
      self.postMessage({ type: "progress", reports });
    }
  };

  const onStdout = (chunk) => {
    let from = 0;
    for (let newline = chunk.indexOf(10); newline >= 0; newline = chunk.indexOf(10, from)) {
      if (newline > from) {
        parts.push(chunk.slice(from, newline));
        lineSize += newline - from;
      }
      if (lineSize > 0) endLine();
      from = newline + 1;
    }
    if (from < chunk.byteLength) {
      parts.push(chunk.slice(from));
      lineSize += chunk.byteLength - from;
    }
  };

  try {
    const run = await runModule(module, args, name, bytes, onStdout, others);
    // The end object comes last; the tail's reports go before it.
    const end = [];
    for (const line of tail) end.push(parsed(line));
    self.postMessage({ type: "done", tail: end, omitted, reports, status: run.status });
  } catch (error) {
    self.postMessage({ type: "crashed", error: String(error) });
  }
};
