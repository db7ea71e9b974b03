// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Checks each CycloneDX 1.6 JSON file named on the command line against the standard's strict
// JSON schema, and each licence expression in it against the SPDX licence list; names every fault.
// Run by scripts/bom-validate.sh, which installs this folder's locked packages and sets NODE_PATH.
'use strict'
const fs = require('fs')
const { Validation } = require('@cyclonedx/cyclonedx-library')
const parseSpdx = require('spdx-expression-parse')

function licenceFaults (node, where) {
  if (Array.isArray(node)) return node.flatMap((item, index) => licenceFaults(item, `${where}[${index}]`))
  if (node === null || typeof node !== 'object') return []
  return Object.entries(node).flatMap(([key, value]) => {
    if (key !== 'expression' || typeof value !== 'string') return licenceFaults(value, `${where}.${key}`)
    try { parseSpdx(value); return [] } catch (error) { return [`${where}: "${value}" is no SPDX expression`] }
  })
}

async function main (files) {
  // The library names its schema versions by their number.
  const validator = new Validation.JsonStrictValidator('1.6')
  let faults = []
  for (const file of files) {
    const text = fs.readFileSync(file, 'utf8')
    const schemaErrors = await validator.validate(text)
    if (schemaErrors) faults.push(`${file}: ${JSON.stringify(schemaErrors)}`)
    faults = faults.concat(licenceFaults(JSON.parse(text), file))
  }
  faults.forEach(fault => console.error(`bom-validate: ${fault}`))
  if (faults.length || !files.length) process.exit(1)
  console.log(`bom-validate: ${files.length} valid CycloneDX 1.6 document(s)`)
}

main(process.argv.slice(2)).catch(error => { console.error(`bom-validate: ${error}`); process.exit(1) })
