// Starts `tavrelo-cli lsp` for C files and hands it the tavrelo.* settings:
// at start as initialization options, then on each change.
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function settings() {
  const config = vscode.workspace.getConfiguration('tavrelo');
  // Unset settings are left out, so that .tavrelo.json decides them.
  const given = {};
  for (const key of ['library', 'device', 'casts', 'language']) {
    const value = config.get(key);
    if (value !== null && value !== undefined) given[key] = value;
  }
  return given;
}

function activate() {
  const command = vscode.workspace.getConfiguration('tavrelo').get('path') || 'tavrelo-cli';
  client = new LanguageClient('tavrelo', 'Tavrelo', { command, args: ['lsp'] }, {
    documentSelector: [
      { scheme: 'file', language: 'c' },
      { scheme: 'file', language: 'cpp' },
    ],
    initializationOptions: settings(),
  });
  vscode.workspace.onDidChangeConfiguration((event) => {
    if (event.affectsConfiguration('tavrelo') && client) {
      client.sendNotification('workspace/didChangeConfiguration', { settings: { tavrelo: settings() } });
    }
  });
  return client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
