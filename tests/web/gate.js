// A gate in front of the test server: it passes every request on as it is,
// but holds back those whose path matches until they are released, so that
// a test sees the page while a file is still on its way, in any engine.

'use strict';

const http = require('node:http');

class Gate {
  // Starts a gate on a free port in front of the server at `target`.
  static async start(target, holds) {
    const gate = new Gate(new URL(target), holds);
    await new Promise((resolve) => gate.server.listen(0, '127.0.0.1', resolve));
    gate.address = `http://127.0.0.1:${gate.server.address().port}/`;
    return gate;
  }

  constructor(target, holds) {
    this.held = [];
    this.open = false;
    this.server = http.createServer((request, response) => {
      const pass = () => this.forward(target, request, response);
      if (!this.open && holds(request.url)) this.held.push(pass);
      else pass();
    });
  }

  forward(target, request, response) {
    const onward = http.request({host: target.hostname, port: target.port, path: request.url, method: request.method,
                                 headers: request.headers}, (answer) => {
      response.writeHead(answer.statusCode, answer.headers);
      answer.pipe(response);
    });
    onward.on('error', () => response.destroy());
    request.pipe(onward);
  }

  // Lets the held requests, and all later ones, go on.
  release() {
    this.open = true;
    for (const pass of this.held.splice(0)) pass();
  }

  async stop() {
    this.release();
    this.server.closeAllConnections();
    await new Promise((resolve) => this.server.close(resolve));
  }
}

module.exports = {Gate};
