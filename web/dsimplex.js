// Runs the dsimplex WebAssembly module once, in the page and in Node alike: the problem file's
// bytes in a folder of its own, standard output and error collected as bytes (not a terminal,
// so the program writes its Windows-1251 text unchanged, as into a pipe).
import { WASI, WASIProcExit, Fd, File, OpenFile, PreopenDirectory, wasi } from "./vendor/browser_wasi_shim/index.js";

// A channel that keeps what the program writes, or hands each write to `sink` as it comes; its
// type is not a terminal's.
class Collector extends Fd {
  constructor(sink = null) {
    super();
    this.sink = sink;
    this.chunks = [];
    this.size = 0;
  }
  fd_fdstat_get() {
    return { ret: 0, fdstat: new wasi.Fdstat(wasi.FILETYPE_REGULAR_FILE, 0) };
  }
  fd_write(data) {
    if (this.sink) this.sink(data);
    else this.chunks.push(data);
    this.size += data.byteLength;
    return { ret: 0, nwritten: data.byteLength };
  }
  bytes() {
    const all = new Uint8Array(this.size);
    let at = 0;
    for (const chunk of this.chunks) {
      all.set(chunk, at);
      at += chunk.byteLength;
    }
    return all;
  }
}

/** The program's arguments for a run on the file `name`; options go here as they are added. */
export function programArguments(name, options = {}) {
  const args = ["dsimplex"];
  for (const [option, value] of Object.entries(options)) {
    if (value === true) args.push(option);
    else if (value !== false && value !== undefined) args.push(option, String(value));
  }
  args.push(name);
  return args;
}

/**
 * Runs `module` (a compiled WebAssembly.Module) with `args` on a problem file `name` holding
 * `bytes`; resolves to { stdout, stderr, status } with the outputs as Uint8Array and the exit
 * status as a process reports it (0 to 255). With `onStdout`, standard output goes to it a write
 * at a time instead (each a Uint8Array of its own) and `stdout` is empty. `others` holds more
 * files beside it, as [name, bytes] pairs (a student's work for --check). A crash of the module
 * rejects.
 */
export async function runModule(module, args, name, bytes, onStdout = null, others = []) {
  const stdout = new Collector(onStdout);
  const stderr = new Collector();
  const files = [[name, bytes], ...others].map(([file, data]) => [file, new File(data, { readonly: true })]);
  const folder = new PreopenDirectory(".", new Map(files));
  const fds = [new OpenFile(new File([], { readonly: true })), stdout, stderr, folder];
  const shim = new WASI(args, [], fds, { debug: false });
  const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: shim.wasiImport });
  let status;
  try {
    status = shim.start(instance);
  } catch (error) {
    if (!(error instanceof WASIProcExit)) throw error;
    status = error.code;
  }
  return { stdout: stdout.bytes(), stderr: stderr.bytes(), status: status & 0xff };
}
